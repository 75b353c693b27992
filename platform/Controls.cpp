#include "polinom/platform/Controls.h"

#include <algorithm>

#include "platform/ParentPeer.h"
#include "platform/PropertyWriters.h"
#include "platform/WindowSystem.h"

namespace polinom {

TControl::~TControl() { TControl::SetParent(nullptr); }

void TControl::SetBounds(int left, int top, int width, int height) {
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    NotifyPeer([](TWindowPeer& peer) { peer.BoundsChanged(); });
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent) return;
    if (auto* self = dynamic_cast<TWinControl*>(this)) self->DestroyHandle();
    if (FParent != nullptr) {
        auto& siblings = FParent->FControls;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    FParent = parent;
    if (FParent == nullptr) return;
    FParent->FControls.push_back(this);
    // A control put into a parent that is on the screen shows at once, as one that was there when
    // the parent's window was made: nothing else would make its window before its text is written.
    if (auto* self = dynamic_cast<TWinControl*>(this); self != nullptr && FParent->HandleAllocated()) {
        self->HandleNeeded();
    }
}

void TControl::SetVisible(bool value) {
    if (value == FVisible) return;
    FVisible = value;
    NotifyPeer([](TWindowPeer& peer) { peer.VisibleChanged(); });
}

void TControl::SetParentFont(bool value) {
    FParentFont = value;
    NotifyPeer([](TWindowPeer& peer) { peer.PropertiesChanged(); });
}

const TFont& TControl::Font() const { return FParentFont && FParent != nullptr ? FParent->Font() : FFont; }

void TControl::SetFont(const TFont& font) {
    FFont = font;
    FParentFont = false;
    NotifyPeer([](TWindowPeer& peer) { peer.PropertiesChanged(); });
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    DestroyHandle();
    // Children still alive (owned elsewhere) leave this control without touching it again.
    for (TControl* child : FControls) child->FParent = nullptr;
}

void TWinControl::HandleNeeded() {
    if (FPeer != nullptr) return;
    TWindowSystem* window_system = WindowSystem();
    if (window_system == nullptr) return;
    if (Parent() != nullptr) {
        Parent()->HandleNeeded();
        // The parent's window, once made, made this one with its other children.
        if (HandleAllocated() || !Parent()->HandleAllocated()) return;
    } else if (!IsTopLevel()) {
        return;
    }
    FPeer = CreatePeer(*window_system);
    for (TControl* child : FControls) {
        if (auto* windowed = dynamic_cast<TWinControl*>(child)) windowed->HandleNeeded();
    }
}

void TWinControl::DestroyHandle() {
    for (TControl* child : FControls) {
        if (auto* windowed = dynamic_cast<TWinControl*>(child)) windowed->DestroyHandle();
    }
    FPeer.reset();
}

void TWinControl::ParentFontChanged() const {
    for (TControl* child : FControls) {
        if (child->ParentFont()) child->NotifyPeer([](TWindowPeer& peer) { peer.PropertiesChanged(); });
    }
}

void ThrowWithoutParentWindow(const TControl& control) {
    throw Exception("the control " + control.Name() + " has no parent window to sit in");
}

void TWinControl::NotifyPeer(const std::function<void(TWindowPeer&)>& notice) {
    if (FPeer != nullptr) notice(*FPeer);
}

namespace {

// Font.Name, Font.Height...: one member of the control's font.
template <typename TMember>
TPropertyWriter FontProperty(TMember TFont::*member, TMember (*expect)(const TPropertyValue&)) {
    return [member, expect](TPersistent& object, const TPropertyValue& value) {
        auto& control = ObjectOf<TControl>(object);
        TFont font = control.Font();
        font.*member = expect(value);
        control.SetFont(font);
    };
}

TFontCharset ExpectCharset(const TPropertyValue& value) {
    return ExpectIdentifier<TFontCharset>(
        value,
        {{"ANSI_CHARSET", kAnsiCharset}, {"DEFAULT_CHARSET", kDefaultCharset}, {"RUSSIAN_CHARSET", kRussianCharset}},
        true);
}

TFontStyles ExpectFontStyles(const TPropertyValue& value) {
    if (value.Kind != TPropertyValue::TKind::Set) throw EPropertyValueError("set expected");
    TFontStyles styles = 0;
    for (const auto& member : value.Items) {
        TPropertyValue identifier;
        identifier.Kind = TPropertyValue::TKind::Identifier;
        identifier.Text = member;
        styles |= static_cast<TFontStyles>(ExpectIdentifier<TFontStyle>(identifier,
                                                                        {{"fsBold", TFontStyle::fsBold},
                                                                         {"fsItalic", TFontStyle::fsItalic},
                                                                         {"fsUnderline", TFontStyle::fsUnderline},
                                                                         {"fsStrikeOut", TFontStyle::fsStrikeOut}},
                                                                        false));
    }
    return styles;
}

AnsiString ExpectStringCopy(const TPropertyValue& value) { return ExpectString(value); }
int ExpectIntegerValue(const TPropertyValue& value) { return ExpectInteger(value); }

}  // namespace

const TClassInfo& TControl::ClassInfo() {
    static const TClassInfo info("TControl", typeid(TControl), nullptr, {}, [](TClassInfo& cls) {
        cls.Property("Left", IntegerProperty(&TControl::SetLeft))
            .Property("Top", IntegerProperty(&TControl::SetTop))
            .Property("Width", IntegerProperty(&TControl::SetWidth))
            .Property("Height", IntegerProperty(&TControl::SetHeight))
            .Property("Visible", BooleanProperty(&TControl::SetVisible))
            .Property("ParentFont", BooleanProperty(&TControl::SetParentFont))
            .Property("Font.Charset", FontProperty(&TFont::Charset, &ExpectCharset))
            .Property("Font.Color", FontProperty(&TFont::Color, &ExpectColor))
            .Property("Font.Height", FontProperty(&TFont::Height, &ExpectIntegerValue))
            .Property("Font.Name", FontProperty(&TFont::Name, &ExpectStringCopy))
            .Property("Font.Style", FontProperty(&TFont::Style, &ExpectFontStyles));
    });
    return info;
}

const TClassInfo& TWinControl::ClassInfo() {
    static const TClassInfo info("TWinControl", typeid(TWinControl), &TControl::ClassInfo(), {});
    return info;
}

}  // namespace polinom
