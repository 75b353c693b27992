/// @file
/// Top-level windows (TForm) and the application object that creates them from their
/// descriptions and runs the event loop (TApplication).
#pragma once

#include "polinom/PolinomExport.h"
#include "polinom/platform/ClassRegistry.h"
#include "polinom/platform/Controls.h"

namespace polinom {

/// A top-level window: its controls sit in its client area, and a window system shows it as a
/// window of its own (or, on Windows, inside a window of the program's, PlaceFormInWindow).
class POLINOM_EXPORT TForm : public TWinControl {
public:
    /// A form owned by AOwner (the application, for forms it creates), without a window yet.
    explicit TForm(TComponent* AOwner);
    /// Destroys the components it owns while it is still whole, then its window.
    ~TForm() override;
    /// Its stored properties: a control's, and Caption, Color, OldCreateOrder, PixelsPerInch and
    /// TextHeight.
    static const TClassInfo& ClassInfo();

    /// The title of its window.
    const AnsiString& Caption() const { return FCaption; }
    /// Sets the title; a window it has shows it at once.
    void SetCaption(const AnsiString& value);
    /// The background of its client area.
    TColor Color() const { return FColor; }
    /// Sets the background; a window it has is painted anew.
    void SetColor(TColor value);
    /// Kept as the form description stores it; it changes nothing here.
    bool OldCreateOrder() const { return FOldCreateOrder; }
    /// Sets OldCreateOrder.
    void SetOldCreateOrder(bool value) { FOldCreateOrder = value; }
    /// The screen density the stored geometry was laid out for; 96 unless set.
    int PixelsPerInch() const { return FPixelsPerInch; }
    /// Sets PixelsPerInch.
    void SetPixelsPerInch(int value) { FPixelsPerInch = value; }
    /// The font text height the stored geometry was laid out for; 13 unless set.
    int TextHeight() const { return FTextHeight; }
    /// Sets TextHeight.
    void SetTextHeight(int value) { FTextHeight = value; }

    /// Makes the window and shows it.
    void Show();
    /// Hides the window; closing the application's main form ends the application.
    void Close();

protected:
    std::unique_ptr<TWindowPeer> CreatePeer(TWindowSystem& window_system) override;
    /// True: a form has its window without a parent.
    bool IsTopLevel() const override { return true; }

private:
    AnsiString FCaption;
    TColor FColor = clBtnFace;
    bool FOldCreateOrder = false;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
};

/// Reads the description stored as a resource named after form's class ("TFORM1" for TForm1)
/// into form, whose class is form_class. Raises EReadError.
POLINOM_EXPORT void ReadFormResource(TForm& form, const TClassInfo& form_class);

/// The program's application object: it owns the forms it creates and runs the event loop. One
/// exists at a time, as Application.
class POLINOM_EXPORT TApplication : public TComponent {
public:
    /// Becomes Application.
    TApplication();
    /// Destroys its forms; Application is null again.
    ~TApplication() override;

    /// Does nothing: kept so that a program's entry reads as the class library's programs do.
    void Initialize() {}
    /// Creates a form of TFormClass owned by the application and fills it in from its
    /// description; the first form created becomes the main form. When the description
    /// cannot be read, the half-built form is destroyed and the error reaches the caller.
    template <typename TFormClass>
    void CreateForm(TFormClass*& reference) {
        auto* form = new TFormClass(this);
        reference = form;
        try {
            ReadFormResource(*form, TFormClass::ClassInfo());
        } catch (...) {
            reference = nullptr;
            delete form;
            throw;
        }
        if (FMainForm == nullptr) FMainForm = form;
    }
    /// The first form CreateForm created, or null.
    TForm* MainForm() const { return FMainForm; }

    /// Shows the main form and runs the event loop until the main form is closed. Without a
    /// window system there is no loop to run, and it returns at once.
    void Run();
    /// Ends the event loop that Run runs.
    void Terminate();
    /// Whether Terminate was called.
    bool Terminated() const { return FTerminated; }

private:
    TForm* FMainForm = nullptr;
    bool FTerminated = false;
};

/// The one application object, while it exists; null otherwise.
extern POLINOM_EXPORT TApplication* Application;

}  // namespace polinom
