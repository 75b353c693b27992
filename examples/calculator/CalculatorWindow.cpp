#include "CalculatorWindow.h"

#include <array>

#include "ui_CalculatorWindow.h"

namespace {

// In the order of the form's delimiter choice.
constexpr std::array kDelimiters = {",", ";", ".", " "};

}  // namespace

CalculatorWindow::CalculatorWindow(QWidget* parent) : QWidget(parent), FForm(std::make_unique<Ui::CalculatorWindow>()) {
    FForm->setupUi(this);
    // Enter in either line adds, as the button does; the lines keep what was typed, whatever the
    // component makes of it.
    connect(FForm->firstLine, &QLineEdit::returnPressed, this, &CalculatorWindow::AddPolynomials);
    connect(FForm->secondLine, &QLineEdit::returnPressed, this, &CalculatorWindow::AddPolynomials);
    connect(FForm->addButton, &QPushButton::clicked, this, &CalculatorWindow::AddPolynomials);
    connect(FForm->delimiterChoice, &QComboBox::currentIndexChanged, this, &CalculatorWindow::ChooseDelimiter);
}

CalculatorWindow::~CalculatorWindow() = default;

void CalculatorWindow::AddPolynomials() {
    FForm->result->assignPolinoms({FForm->firstLine->text(), FForm->secondLine->text()});
}

void CalculatorWindow::ChooseDelimiter(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kDelimiters.size()) return;
    FForm->result->setDelimiter(QString::fromLatin1(kDelimiters[static_cast<std::size_t>(index)]));
}
