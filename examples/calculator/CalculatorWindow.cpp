#include "CalculatorWindow.h"

#include <QAccessibleWidget>
#include <array>

#include "ui_CalculatorWindow.h"

namespace {

// In the order of the form's delimiter choice.
constexpr std::array kDelimiters = {",", ";", ".", " "};

// A plain QWidget window reads as a filler, which a screen reader neither names as it comes to it
// nor reads by its read-title command: the window is a frame, named by its title.
QAccessibleInterface* WindowAccessible(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String("CalculatorWindow") || object == nullptr || !object->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

CalculatorWindow::CalculatorWindow(QWidget* parent) : QWidget(parent), FForm(std::make_unique<Ui::CalculatorWindow>()) {
    static const bool accessible_installed = [] {
        QAccessible::installFactory(WindowAccessible);
        return true;
    }();
    static_cast<void>(accessible_installed);
    FForm->setupUi(this);
    // Enter in either line adds, as the button does; the lines keep what was typed, whatever the
    // component makes of it.
    connect(FForm->firstLine, &QLineEdit::returnPressed, this, &CalculatorWindow::AddPolynomials);
    connect(FForm->secondLine, &QLineEdit::returnPressed, this, &CalculatorWindow::AddPolynomials);
    connect(FForm->addButton, &QPushButton::clicked, this, &CalculatorWindow::AddPolynomials);
    connect(FForm->delimiterChoice, &QComboBox::currentIndexChanged, this, &CalculatorWindow::ChooseDelimiter);
    // The widget holds its construction's messages until the event loop runs: connected now, the
    // status line gets them all.
    connect(FForm->result, &polinom::TPolinomWidget::message, this, &CalculatorWindow::ShowMessage);
}

CalculatorWindow::~CalculatorWindow() = default;

void CalculatorWindow::AddPolynomials() {
    ClearMessages();
    FForm->result->assignPolinoms({FForm->firstLine->text(), FForm->secondLine->text()});
}

void CalculatorWindow::ChooseDelimiter(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kDelimiters.size()) return;
    ClearMessages();
    FForm->result->setDelimiter(QString::fromLatin1(kDelimiters[static_cast<std::size_t>(index)]));
}

// Each message in quotes, so that an empty one shows too; its line ends as ↵, to keep to one line.
void CalculatorWindow::ShowMessage(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("↵"));
    const QString before = FForm->statusLine->text();
    FForm->statusLine->setText((before.isEmpty() ? QString() : before + u' ') + u'"' + shown + u'"');
}

void CalculatorWindow::ClearMessages() { FForm->statusLine->clear(); }
