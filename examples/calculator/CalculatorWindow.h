// The calculator's window: the form drawn in Designer, and what its controls do.
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class CalculatorWindow;
}

class CalculatorWindow : public QWidget {
    Q_OBJECT

public:
    explicit CalculatorWindow(QWidget* parent = nullptr);
    ~CalculatorWindow() override;
    CalculatorWindow(const CalculatorWindow&) = delete;
    CalculatorWindow& operator=(const CalculatorWindow&) = delete;

private:
    // Hands both lines to the component, which recomputes and shows its messages.
    void AddPolynomials();
    void ChooseDelimiter(int index);

    std::unique_ptr<Ui::CalculatorWindow> FForm;
};
