// Top-level windows (TForm) and the application object that creates them from their
// descriptions and runs the event loop (TApplication).
#pragma once

#include "polinom/PolinomExport.h"
#include "polinom/platform/ClassRegistry.h"
#include "polinom/platform/Controls.h"

namespace polinom {

class POLINOM_EXPORT TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;
    static const TClassInfo& ClassInfo();

    const AnsiString& Caption() const { return FCaption; }
    void SetCaption(const AnsiString& value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    bool OldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool value) { FOldCreateOrder = value; }
    // The screen density and font text height the stored geometry was laid out for.
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int value) { FPixelsPerInch = value; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int value) { FTextHeight = value; }

    // Makes the window and shows it.
    void Show();
    // Hides the window; closing the application's main form ends the application.
    void Close();

protected:
    std::unique_ptr<TWindowPeer> CreatePeer(TWindowSystem& window_system) override;
    bool IsTopLevel() const override { return true; }

private:
    AnsiString FCaption;
    TColor FColor = clBtnFace;
    bool FOldCreateOrder = false;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
};

// Reads the description stored as a resource named after form's class ("TFORM1" for TForm1)
// into form, whose class is form_class. Raises EReadError.
POLINOM_EXPORT void ReadFormResource(TForm& form, const TClassInfo& form_class);

class POLINOM_EXPORT TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    void Initialize() {}
    // Creates a form of TFormClass owned by the application and fills it in from its
    // description; the first form created becomes the main form. When the description
    // cannot be read, the half-built form is destroyed and the error reaches the caller.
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
    TForm* MainForm() const { return FMainForm; }

    // Shows the main form and runs the event loop until the main form is closed. Without a
    // window system there is no loop to run, and it returns at once.
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }

private:
    TForm* FMainForm = nullptr;
    bool FTerminated = false;
};

// The one application object, while it exists.
extern POLINOM_EXPORT TApplication* Application;

}  // namespace polinom
