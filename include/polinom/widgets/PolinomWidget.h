// TPolinom on the form of any Qt Widgets program: a widget that sits in layouts, takes focus as a
// text box does and shows the component's text in the memo view of the desktop program, with its
// keys, context menu, clipboard and screen-reader behaviour.
//
// Its two stored properties are applied as a form description applies a TPolinom's while the
// widget's form is being read, that is until the widget is first shown: `delimiter` through the
// component's validating write, `polinoms` loaded into the component's list without a
// recompute. Once the widget has been shown, assigning `polinoms` recomputes, as
// TPolinom::SetPolinoms does; assignPolinoms recomputes at any time. The component's messages
// are modal boxes over the host's window, unless the program installed a presenter of its own
// (SetMessagePresenter), which then takes them all and no box opens.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace polinom {

class TPolinom;

class TPolinomWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString delimiter READ delimiter WRITE setDelimiter DESIGNABLE true STORED true)
    Q_PROPERTY(QStringList polinoms READ polinoms WRITE setPolinoms DESIGNABLE true STORED true)

public:
    // How the last recompute ended (TRecomputeOutcome).
    enum class Outcome { NotRun, Written, IncorrectInput, OutOfMemory };
    Q_ENUM(Outcome)

    // Design: a form designer's copy. It shows no message at all, and its properties are always
    // applied as a form being read applies them, so that it shows what the form shows when a
    // program reads it.
    enum class Mode { Run, Design };

    // Makes the component, which shows its five construction messages.
    explicit TPolinomWidget(QWidget* parent = nullptr);
    TPolinomWidget(Mode mode, QWidget* parent);
    ~TPolinomWidget() override;
    TPolinomWidget(const TPolinomWidget&) = delete;
    TPolinomWidget& operator=(const TPolinomWidget&) = delete;

    // One character: blank, ",", "." or ";". Anything else is refused with the component's
    // message and "," is taken; either way the text is emptied.
    QString delimiter() const;
    void setDelimiter(const QString& value);

    QStringList polinoms() const;
    void setPolinoms(const QStringList& lines);
    // Assigns the lines and recomputes, shown or not; recomputed follows.
    void assignPolinoms(const QStringList& lines);

    // The component's text, line ends CR LF as the component writes them.
    QString text() const;
    Outcome lastOutcome() const;
    TPolinom& component() const;

    QSize sizeHint() const override;

signals:
    // After every recompute that an assignment ran.
    void recomputed(polinom::TPolinomWidget::Outcome outcome);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class TImplementation;
    bool ReadingForm() const;

    std::unique_ptr<TImplementation> FImplementation;
};

}  // namespace polinom
