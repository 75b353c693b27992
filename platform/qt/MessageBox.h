// The box ShowMessage opens: the text and one OK button, titled "Polinom". However long the
// text, the box fits the screen and opens at once: it shows the text's beginning in a memo view
// sized to it, and lets the rest be scrolled to.
#pragma once

#include <QDialog>

#include "polinom/platform/SysUtils.h"

class QPushButton;
class QScrollBar;
class QWindow;

namespace polinom {

class TMemoView;

class TMessageBox : public QDialog {
public:
    // text must outlive the box.
    explicit TMessageBox(const AnsiString& text, QWidget* parent = nullptr);

    // The whole message, as given.
    const AnsiString& Message() const { return FMessage; }
    TMemoView* View() const { return FView; }
    QPushButton* OkButton() const { return FOkButton; }
    // Null when the whole text is in view.
    QScrollBar* ScrollBar() const { return FScrollBar; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitToText();
    void KeepFocus(QWindow* focused);
    void LinkScrollBar();

    const AnsiString& FMessage;
    TMemoView* FView;
    QScrollBar* FScrollBar = nullptr;
    QPushButton* FOkButton;
    bool FHadFocus = false;
};

}  // namespace polinom
