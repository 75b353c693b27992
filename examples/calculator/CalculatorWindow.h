// The calculator's window: the form drawn in Designer, and what its controls do. The component's
// messages go to the status line under it, not into boxes: the form turns the widget's boxes off.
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
    // The status line shows the messages of the last thing done, in order.
    void ShowMessage(const QString& text);
    void ClearMessages();

    std::unique_ptr<Ui::CalculatorWindow> FForm;
};
