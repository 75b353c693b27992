// The top-level widget of a form: closing it is closing the form, activating it makes the form
// the active one.
#pragma once

#include <QWidget>

namespace polinom {

class TForm;

class TFormWindow : public QWidget {
public:
    explicit TFormWindow(TForm& form);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TForm& FForm;
};

}  // namespace polinom
