// The top-level widget of a form: closing it is closing the form.
#pragma once

#include <QWidget>

namespace polinom {

class TForm;

class TFormWindow : public QWidget {
public:
    explicit TFormWindow(TForm& form);

    // The form window the user was in last, while it is shown: it stays the active form while a
    // message box has the focus, and after the box closes until another form is activated.
    static TFormWindow* ActiveForm();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TForm& FForm;
};

}  // namespace polinom
