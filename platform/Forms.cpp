#include "polinom/platform/Forms.h"

#include <cctype>

#include "platform/PropertyWriters.h"
#include "platform/WindowSystem.h"
#include "polinom/platform/FormReader.h"
#include "polinom/platform/Resources.h"

namespace polinom {

TApplication* Application = nullptr;

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
    SetVisible(false);
    SetParentFont(false);
}

// The components the form owns go while the form is still whole: they leave its list of
// controls and their windows before the form's own window goes.
TForm::~TForm() {
    DestroyComponents();
    if (Application != nullptr && Application->MainForm() == this) Application->Terminate();
}

void TForm::SetCaption(const AnsiString& value) {
    FCaption = value;
    NotifyPeer([](TWindowPeer& peer) { peer.PropertiesChanged(); });
}

void TForm::SetColor(TColor value) {
    FColor = value;
    NotifyPeer([](TWindowPeer& peer) { peer.PropertiesChanged(); });
}

void TForm::Show() {
    HandleNeeded();
    SetVisible(true);
}

void TForm::Close() {
    SetVisible(false);
    if (Application != nullptr && Application->MainForm() == this) Application->Terminate();
}

std::unique_ptr<TWindowPeer> TForm::CreatePeer(TWindowSystem& window_system) {
    return window_system.CreateFormPeer(*this);
}

void ReadFormResource(TForm& form, const TClassInfo& form_class) {
    AnsiString resource_name = form_class.Name();
    for (char& c : resource_name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto description = ResourceBytes(resource_name);
    if (!description) throw EReadError("resource " + resource_name + " not found");
    ReadForm(form, *description, resource_name);
}

TApplication::TApplication() : TComponent(nullptr) {
    if (Application == nullptr) Application = this;
}

TApplication::~TApplication() {
    DestroyComponents();
    if (Application == this) Application = nullptr;
}

void TApplication::Run() {
    if (FMainForm == nullptr) return;
    FTerminated = false;
    FMainForm->Show();
    TWindowSystem* window_system = WindowSystem();
    // Showing the main form can already have ended the application.
    if (window_system != nullptr && !Terminated()) window_system->RunMessageLoop();
}

void TApplication::Terminate() {
    if (FTerminated) return;
    FTerminated = true;
    if (TWindowSystem* window_system = WindowSystem()) window_system->Terminate();
}

const TClassInfo& TForm::ClassInfo() {
    static const TClassInfo info("TForm", typeid(TForm), &TWinControl::ClassInfo(), ComponentFactory<TForm>(),
                                 [](TClassInfo& cls) {
                                     cls.Property("Caption", StringProperty(&TForm::SetCaption))
                                         .Property("Color",
                                                   [](TPersistent& object, const TPropertyValue& value) {
                                                       ObjectOf<TForm>(object).SetColor(ExpectColor(value));
                                                   })
                                         .Property("OldCreateOrder", BooleanProperty(&TForm::SetOldCreateOrder))
                                         .Property("PixelsPerInch", IntegerProperty(&TForm::SetPixelsPerInch))
                                         .Property("TextHeight", IntegerProperty(&TForm::SetTextHeight));
                                 });
    return info;
}

}  // namespace polinom
