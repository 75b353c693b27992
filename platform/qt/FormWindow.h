// The top-level widget of a form: closing it is closing the form.
#pragma once

#include <QWidget>

namespace polinom {

class TForm;

class TFormWindow : public QWidget {
public:
    explicit TFormWindow(TForm& form);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TForm& FForm;
};

}  // namespace polinom
