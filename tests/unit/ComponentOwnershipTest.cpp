#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RecordingPresenter.h"
#include "polinom/UPolinom.h"
#include "polinom/platform/Classes.h"

namespace polinom {
namespace {

// Writes its name into a shared log when it is destroyed.
class TLoggedComponent : public TComponent {
public:
    TLoggedComponent(TComponent* AOwner, std::string name, std::vector<std::string>& log)
        : TComponent(AOwner), FLogName(std::move(name)), FLog(log) {}
    ~TLoggedComponent() override { FLog.push_back(FLogName); }

private:
    std::string FLogName;
    std::vector<std::string>& FLog;
};

TEST(ComponentOwnership, OwnerKeepsListOfWhatItOwns) {
    std::vector<std::string> log;
    TLoggedComponent owner(nullptr, "owner", log);
    auto* first = new TLoggedComponent(&owner, "first", log);
    auto* second = new TLoggedComponent(&owner, "second", log);
    ASSERT_EQ(owner.ComponentCount(), 2);
    EXPECT_EQ(owner.Components(0), first);
    EXPECT_EQ(owner.Components(1), second);
    EXPECT_EQ(first->Owner(), &owner);
}

TEST(ComponentOwnership, OwnerDestroysEachOwnedComponentOnceLastCreatedFirst) {
    std::vector<std::string> log;
    auto* owner = new TLoggedComponent(nullptr, "owner", log);
    new TLoggedComponent(owner, "first", log);
    auto* second = new TLoggedComponent(owner, "second", log);
    new TLoggedComponent(second, "grandchild", log);
    delete owner;
    EXPECT_EQ(log, (std::vector<std::string>{"owner", "second", "grandchild", "first"}));
}

TEST(ComponentOwnership, ComponentDestroyedFirstLeavesItsOwnersList) {
    std::vector<std::string> log;
    auto* owner = new TLoggedComponent(nullptr, "owner", log);
    auto* first = new TLoggedComponent(owner, "first", log);
    auto* second = new TLoggedComponent(owner, "second", log);
    delete first;
    ASSERT_EQ(owner->ComponentCount(), 1);
    EXPECT_EQ(owner->Components(0), second);
    delete owner;
    EXPECT_EQ(log, (std::vector<std::string>{"first", "owner", "second"}));
}

// Tells when the component is destroyed, so the owner's part in it can be seen.
class TObservedPolinom : public TPolinom {
public:
    TObservedPolinom(TComponent* AOwner, bool& destroyed) : TPolinom(AOwner), FDestroyed(destroyed) {}
    ~TObservedPolinom() override { FDestroyed = true; }

private:
    bool& FDestroyed;
};

class PolinomOwnership : public ::testing::Test, protected RecordingPresenterFixture {};

TEST_F(PolinomOwnership, DestroyingTheOwnerDestroysThePolinom) {
    bool destroyed = false;
    auto* owner = new TComponent(nullptr);
    auto* polinom = new TObservedPolinom(owner, destroyed);
    EXPECT_EQ(polinom->Owner(), owner);
    ASSERT_EQ(owner->ComponentCount(), 1);
    EXPECT_EQ(owner->Components(0), polinom);
    delete owner;
    EXPECT_TRUE(destroyed);
}

TEST_F(PolinomOwnership, PolinomDestroyedFirstLeavesItsOwner) {
    bool destroyed = false;
    TComponent owner(nullptr);
    delete new TObservedPolinom(&owner, destroyed);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(owner.ComponentCount(), 0);
}

}  // namespace
}  // namespace polinom
