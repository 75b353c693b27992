// The text view as Microsoft Active Accessibility presents it to screen readers: a read-only text
// (a memo, a long message) whose value is its text, or a label named by its message. Where it
// sits among the windows, and how a reader moves from it, is the system's standard object's.
#include <oleacc.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/view/AccessibleText.h"
#include "platform/win32/TextView.h"
#include "platform/win32/Win32Support.h"
#include "polinom/platform/CodePage1251.h"

namespace polinom {
namespace {

// The interface's identifier, named here: the import library's IID_IAccessible does not link to it.
const IID kAccessibleInterface = __uuidof(IAccessible);

// CHILDID_SELF is 0 and stands for the object as a whole. The type is tested first because lVal
// holds a child number only in a VT_I4 variant; the callers pass any other child on to the
// standard object.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The string made here becomes the caller's to free. Its length is passed explicitly, so a NUL
// inside the text does not cut it short, and an empty text still gives a string of length 0: null
// means only that memory ran out.
HRESULT Answer(BSTR* out, const std::wstring& text) {
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// Counted by references, it keeps no copy of the view's text or role: the methods that speak for
// the view look it up through View() on each call and return E_FAIL once it is gone. The
// forwarding methods need only FStandard, which this object holds until its own end.
class TTextViewAccessible final : public IAccessible {
public:
    // Takes over the caller's reference to standard without adding one; the last Release gives it
    // back. Sharing the holder of the view's pointer does not keep the view itself alive.
    TTextViewAccessible(std::shared_ptr<TWin32TextView*> view, IAccessible* standard)
        : FView(std::move(view)), FStandard(standard) {}
    TTextViewAccessible(const TTextViewAccessible&) = delete;
    TTextViewAccessible& operator=(const TTextViewAccessible&) = delete;

    // IUnknown.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr) return E_POINTER;
        // One pointer serves all three, since IAccessible derives from IDispatch and that from
        // IUnknown. Asking for IUnknown therefore gives the same address each time, as COM's
        // identity rule needs.
        if (id == IID_IUnknown || id == IID_IDispatch || id == kAccessibleInterface) {
            *object = static_cast<IAccessible*>(this);
            // The pointer handed out carries a reference of its own, which the receiver releases.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&FReferences)); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The decision rests on the decrement's own result: another thread may change FReferences
        // meanwhile, and after the delete it can no longer be read. The local copy can still be
        // returned.
        const LONG left = InterlockedDecrement(&FReferences);
        if (left == 0) {
            FStandard->Release();
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    // IDispatch: readers call the interface's methods directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    // What this object says itself.
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!IsSelf(child)) return FStandard->get_accRole(child, role);
        TWin32TextView* view = View();
        if (view == nullptr) return E_FAIL;
        role->vt = VT_I4;
        // A memo and a scrolled message both read as editable-style text; the read-only state flag
        // tells them from a field the user can type in.
        role->lVal = view->Role() == TWin32TextView::TRole::Label ? ROLE_SYSTEM_STATICTEXT : ROLE_SYSTEM_TEXT;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (!IsSelf(child)) return FStandard->get_accState(child, state);
        TWin32TextView* view = View();
        if (view == nullptr) return E_FAIL;
        // The flags add up: a visible memo with the focus gives 0x40 (read-only) + 0x100000
        // (focusable) + 0x4 (focused) = 0x100044, and a visible label without it just 0x40.
        LONG flags = STATE_SYSTEM_READONLY;
        if (view->Role() != TWin32TextView::TRole::Label) flags |= STATE_SYSTEM_FOCUSABLE;
        // GetFocus knows only the windows of the calling thread's input queue, so this flag
        // depends on the call running on the view's thread.
        if (GetFocus() == view->Window()) flags |= STATE_SYSTEM_FOCUSED;
        // IsWindowVisible looks at the parents too: a view inside a hidden form is reported
        // invisible.
        if (IsWindowVisible(view->Window()) == 0) flags |= STATE_SYSTEM_INVISIBLE;
        state->vt = VT_I4;
        state->lVal = flags;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (!IsSelf(child)) return FStandard->get_accName(child, name);
        TWin32TextView* view = View();
        if (view == nullptr) return E_FAIL;
        const auto purpose =
            view->Role() == TWin32TextView::TRole::Memo ? TTextViewPurpose::Memo : TTextViewPurpose::Message;
        return Answer(name, WideFromCp1251(AccessibleNameOf(purpose, view->Text(), view->AccessibleName())));
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        if (!IsSelf(child)) return FStandard->get_accValue(child, value);
        TWin32TextView* view = View();
        if (view == nullptr) return E_FAIL;
        // A label has no value of its own; its message reaches the reader through get_accName.
        if (view->Role() == TWin32TextView::TRole::Label) return DISP_E_MEMBERNOTFOUND;
        return Answer(value, WideFromCp1251(AccessibleTextPart(view->Text())));
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        // Set before the view is looked up, so the caller gets a well-formed variant even with
        // E_FAIL. Left empty with S_OK, it says that the focus is elsewhere.
        focus->vt = VT_EMPTY;
        const TWin32TextView* view = View();
        if (view == nullptr) return E_FAIL;
        if (GetFocus() == view->Window()) {
            focus->vt = VT_I4;
            focus->lVal = CHILDID_SELF;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** child) override {
        *child = nullptr;
        // Agrees with the child count of 0: no child number is valid here, and the out pointer is
        // cleared first so that nobody releases a stray one.
        return E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR* action) override {
        *action = nullptr;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

    // Where it is, and the way to its neighbours: the system's own window object's answers.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return FStandard->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        return FStandard->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* text) override {
        return FStandard->get_accHelp(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return FStandard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return FStandard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        return FStandard->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return FStandard->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
        return FStandard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return FStandard->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        return FStandard->accHitTest(left, top, child);
    }

private:
    // Null once the view or its window is gone: a reader may hold the object longer than either
    // lives, and a handle, once its window is destroyed, may be given to another window.
    TWin32TextView* View() const {
        // The holder is shared, so reading it is valid even after the view has gone. The result is
        // for the current call only; keeping it between calls would defeat the check.
        TWin32TextView* view = *FView;
        return view != nullptr && view->Window() != nullptr ? view : nullptr;
    }

    // Starts at 1 for the creator, who must call Release once when done.
    LONG FReferences = 1;
    std::shared_ptr<TWin32TextView*> FView;
    IAccessible* FStandard;
};

}  // namespace

LRESULT TWin32TextView::AccessibleObject(WPARAM wparam, LPARAM lparam) {
    // The object's identifier comes as a 32-bit value, which a 64-bit lparam may not extend.
    if (static_cast<LONG>(static_cast<DWORD>(lparam)) != OBJID_CLIENT) {
        // Requests for other parts of the window, and those for which no standard object can be
        // made, get the system's default answer.
        return DefWindowProcW(FWindow, WM_GETOBJECT, wparam, lparam);
    }
    IAccessible* standard = nullptr;
    // Both sides must be 32-bit signed: OBJID_CLIENT is 0xFFFFFFFC, or -4, and an lparam of
    // 0x00000000FFFFFFFC would not equal it uncut. The test above has passed by now, so only the
    // client area is wrapped.
    if (FAILED(CreateStdAccessibleObject(FWindow, OBJID_CLIENT, kAccessibleInterface,
                                         reinterpret_cast<void**>(&standard)))) {
        return DefWindowProcW(FWindow, WM_GETOBJECT, wparam, lparam);
    }
    auto* accessible = new TTextViewAccessible(FSelf, standard);
    // LresultFromObject takes the references it needs for the reader and packs the object into the
    // message's result.
    const LRESULT result = LresultFromObject(kAccessibleInterface, wparam, accessible);
    // Drops the creator's reference. If no reader took the object, this destroys it and releases
    // the standard object too.
    accessible->Release();
    return result;
}

}  // namespace polinom
