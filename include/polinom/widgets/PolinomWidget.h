/// @file
/// TPolinom on the form of any Qt Widgets program: a widget that sits in layouts, takes focus as a
/// text box does and shows the component's text in the memo view of the desktop program, with its
/// keys, context menu, clipboard and screen-reader behaviour.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "polinom/qt/PolinomQtExport.h"

namespace polinom {

class TPolinom;

/// TPolinom as a Qt widget, for the forms of any Qt Widgets program; no TQtWindowSystem is needed.
///
/// Its two stored properties are applied as a form description applies a TPolinom's while the
/// widget's form is being read, that is until the widget is first shown: `delimiter` through the
/// component's validating write, `polinoms` loaded into the component's list without a
/// recompute. Once the widget has been shown, assigning `polinoms` recomputes, as
/// TPolinom::SetPolinoms does; assignPolinoms recomputes at any time.
///
/// The component's messages go out through the signal `message`, and each also opens a modal box
/// over the host's window while `messageBoxesEnabled` is true (the default). A widget whose boxes
/// are off never waits on anyone, on any platform plugin. Nobody can connect to a widget or turn
/// its boxes off before its constructor returns, so the widget holds its messages, the five of
/// its construction and any that the program's set-up (a form's setupUi included) brings before
/// control returns to the event loop, and delivers them, in order, once the event loop runs: a
/// program that makes the widget and at once connects `message` or turns boxes off gets them all
/// that way. From then on each message is delivered as the component shows it. A presenter the
/// program installs (SetMessagePresenter) goes before all this: it takes every message at once,
/// and the widget neither signals nor opens a box.
class POLINOM_QT_EXPORT TPolinomWidget : public QWidget {
    Q_OBJECT
    /// Whether each message also opens a modal box: messageBoxesEnabled().
    Q_PROPERTY(
        bool messageBoxesEnabled READ messageBoxesEnabled WRITE setMessageBoxesEnabled DESIGNABLE true STORED true)
    /// The character between coefficients: delimiter().
    Q_PROPERTY(QString delimiter READ delimiter WRITE setDelimiter DESIGNABLE true STORED true)
    /// The two lines of coefficients: polinoms().
    Q_PROPERTY(QStringList polinoms READ polinoms WRITE setPolinoms DESIGNABLE true STORED true)

public:
    /// How the last recompute ended: NotRun, Written, IncorrectInput or OutOfMemory, as
    /// TRecomputeOutcome says.
    enum class Outcome { NotRun, Written, IncorrectInput, OutOfMemory };
    Q_ENUM(Outcome)

    /// What the widget is made for. Run: a program's widget. Design: a form designer's copy. It
    /// shows no message at all, neither box nor signal, whatever messageBoxesEnabled says (the
    /// value the form keeps for run time), and its properties are always applied as a form being
    /// read applies them, so that it shows what the form shows when a program reads it.
    enum class Mode { Run, Design };

    /// Makes the component, whose five construction messages are held until the event loop runs.
    explicit TPolinomWidget(QWidget* parent = nullptr);
    /// The same, as a program's widget (Run) or a form designer's copy (Design).
    TPolinomWidget(Mode mode, QWidget* parent);
    /// Destroys the widget and its component.
    ~TPolinomWidget() override;
    /// Not copyable, as no QWidget is.
    TPolinomWidget(const TPolinomWidget&) = delete;
    /// Not copyable.
    TPolinomWidget& operator=(const TPolinomWidget&) = delete;

    /// The character between coefficients, as a one-character string; "," unless set.
    QString delimiter() const;
    /// One character: blank, ",", "." or ";". Anything else is refused with the component's
    /// message and "," is taken; either way the text is emptied.
    void setDelimiter(const QString& value);

    /// The component's list of lines: the first polynomial, then the second.
    QStringList polinoms() const;
    /// Until the widget is first shown, loads lines into the component's list without a
    /// recompute, as a form being read does; after, assigns them as assignPolinoms does.
    void setPolinoms(const QStringList& lines);
    /// Assigns the lines and recomputes, shown or not; recomputed follows.
    void assignPolinoms(const QStringList& lines);

    /// The component's text, line ends CR LF as the component writes them.
    QString text() const;
    /// How the last recompute ended; NotRun before the first.
    Outcome lastOutcome() const;
    /// The component itself, for what the widget does not offer.
    TPolinom& component() const;

    /// Whether each message also opens a modal box, the component's own way; true unless set.
    bool messageBoxesEnabled() const;
    /// Sets messageBoxesEnabled. Turning it off does not close a box that is open.
    void setMessageBoxesEnabled(bool enabled);

    /// The size of Polinom1 on the desktop program's form, 340 by 105 pixels.
    QSize sizeHint() const override;

signals:
    /// After every recompute that an assignment ran.
    void recomputed(polinom::TPolinomWidget::Outcome outcome);
    /// Each of the component's messages, in order, with its exact text (line ends CR LF), whether
    /// or not a box opens for it; emitted before the box opens.
    void message(const QString& text);

protected:
    /// The first show ends the reading of the form: later assignments recompute.
    void showEvent(QShowEvent* event) override;
    /// The memo view follows the widget's size; its lines wrap anew.
    void resizeEvent(QResizeEvent* event) override;

private:
    class TImplementation;
    bool ReadingForm() const;

    std::unique_ptr<TImplementation> FImplementation;
};

}  // namespace polinom
