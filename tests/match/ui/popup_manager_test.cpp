/*
 * Checks the order in which popups open, queue and close. The fixture makes five hidden popups
 * under one manager, lets it collect them and then initializes it; the tests show and hide popups
 * and compare the manager's queue and the active flags afterwards. ShowPopup puts a popup in the
 * queue and its Hide takes it out, while a direct Show leaves the queue alone.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "match/ui/popup.hpp"
#include "match/ui/popup_manager.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::Popup;
using Battle::PopupName;
using testing_support::EngineTest;

// A popup with no content whose name is chosen by the test, so one class can fill each role.
class NamedPopup : public Popup {
 public:
  explicit NamedPopup(PopupName name) : name_(name) {}
  void Initialize(Battle::PopupManager* manager) override {
    Popup::Initialize(manager);
    // Set after the base call, so the chosen name is the one that remains.
    popupName = name_;
  }

 private:
  PopupName name_;
};

class PopupManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto& root = scene().create("PopupCanvas");
    manager = &root.add<Battle::PopupManager>();
    // REWARD is not among them, which the test for an unknown popup depends on.
    for (PopupName name : {PopupName::SETTING, PopupName::DAILYREWARD, PopupName::MISTERYCARD,
                           PopupName::TUTORIAL, PopupName::NOTENOUGHCOIN}) {
      scene().create("popup", &root.transform(), false).add<NamedPopup>(name);
    }
    // Collecting comes first: Initialize reports popups the game shows but the manager does not
    // hold, so it needs the list filled.
    manager->FindAll();
    manager->Initialize();
  }

  Popup& popup(PopupName name) {
    for (Popup* p : manager->popups) {
      if (p->popupName == name) return *p;
    }
    throw std::runtime_error("no such popup in the fixture");
  }
  bool shown(PopupName name) { return popup(name).gameObject().activeSelf(); }
  std::vector<Popup*> queue() const {
    return {manager->popupQueue.begin(), manager->popupQueue.end()};
  }

  Battle::PopupManager* manager = nullptr;
};

TEST_F(PopupManagerTest, FindAllTakesTheHiddenPopupsAndNothingIsReportedMissing) {
  EXPECT_EQ(manager->popups.size(), 5u);
  EXPECT_FALSE(engine::Log::contains("but the scene has none"));
}

TEST_F(PopupManagerTest, OnePopupIsQueuedWhileOpenAndTheQueueEmptiesWhenItCloses) {
  Popup* setting = manager->ShowPopup(PopupName::SETTING);
  ASSERT_EQ(setting, &popup(PopupName::SETTING));
  EXPECT_TRUE(shown(PopupName::SETTING));
  EXPECT_EQ(queue(), (std::vector<Popup*>{setting}));
  setting->Hide();
  EXPECT_FALSE(shown(PopupName::SETTING));
  EXPECT_TRUE(queue().empty());
}

TEST_F(PopupManagerTest, ClosingTheNewerOfTwoPopupsLeavesTheOlderOneOpenAndClosesItself) {
  Popup* a = manager->ShowPopup(PopupName::SETTING);
  Popup* b = manager->ShowPopup(PopupName::NOTENOUGHCOIN);
  EXPECT_TRUE(shown(PopupName::SETTING));
  EXPECT_TRUE(shown(PopupName::NOTENOUGHCOIN));
  b->Hide();
  EXPECT_FALSE(shown(PopupName::NOTENOUGHCOIN));  // not shown again
  EXPECT_TRUE(shown(PopupName::SETTING));
  EXPECT_EQ(queue(), (std::vector<Popup*>{a}));
  a->Hide();
  EXPECT_FALSE(shown(PopupName::SETTING));
  EXPECT_TRUE(queue().empty());
}

TEST_F(PopupManagerTest, ClosingTheOlderOfTwoPopupsKeepsTheNewerOneQueuedAndOpen) {
  Popup* a = manager->ShowPopup(PopupName::SETTING);
  Popup* b = manager->ShowPopup(PopupName::TUTORIAL);
  // The older popup is taken out from ahead of the newer one, so closing must remove the popup
  // itself and not just the latest entry of the queue.
  a->Hide();
  EXPECT_FALSE(shown(PopupName::SETTING));
  EXPECT_TRUE(shown(PopupName::TUTORIAL));
  EXPECT_EQ(queue(), (std::vector<Popup*>{b}));
}

TEST_F(PopupManagerTest, ADirectlyShownPopupIsNotQueuedAndItsCloseRemovesNothing) {
  Popup* setting = manager->ShowPopup(PopupName::SETTING);
  Popup& daily = popup(PopupName::DAILYREWARD);
  daily.Show();
  // A direct Show leaves the queue as it was; the Hide that follows must not take SETTING out in
  // place of DAILYREWARD.
  EXPECT_EQ(queue(), (std::vector<Popup*>{setting}));
  daily.Hide();
  EXPECT_EQ(queue(), (std::vector<Popup*>{setting}));
  EXPECT_TRUE(shown(PopupName::SETTING));
  // Alone it leaves the queue empty, as before.
  setting->Hide();
  daily.Show();
  daily.Hide();
  EXPECT_TRUE(queue().empty());
}

TEST_F(PopupManagerTest, AQueuedPopupHiddenBehindTheManagersBackIsShownAgainOnTheNextClose) {
  Popup* a = manager->ShowPopup(PopupName::SETTING);
  Popup* b = manager->ShowPopup(PopupName::MISTERYCARD);
  a->gameObject().setActive(false);  // hidden without Hide
  // Closing b looks at what is still queued: a is there but inactive, so it is activated again and
  // stays queued.
  b->Hide();
  EXPECT_TRUE(shown(PopupName::SETTING));
  EXPECT_EQ(queue(), (std::vector<Popup*>{a}));
}

TEST_F(PopupManagerTest, AnUnknownPopupIsLoggedAndGivesNull) {
  EXPECT_EQ(manager->ShowPopup(PopupName::REWARD), nullptr);
  EXPECT_TRUE(engine::Log::contains("Not Found that popup shit :REWARD"));
  EXPECT_TRUE(queue().empty());
}

TEST_F(PopupManagerTest, APopupTheGameShowsButTheSceneLacksIsReportedAtStartUp) {
  auto& other = scene().create("other").add<Battle::PopupManager>();
  // This manager holds SETTING alone, so the four popups named below are missing from it. A count
  // of 1 for each means one report per popup, with none from the fixture's complete manager.
  other.popups = {&popup(PopupName::SETTING)};
  other.Initialize();
  for (const char* missing : {"DAILYREWARD", "MISTERYCARD", "TUTORIAL", "NOTENOUGHCOIN"}) {
    EXPECT_EQ(engine::Log::count(std::string("the game shows the popup ") + missing +
                                 " but the scene has none"),
              1u)
        << missing;
  }
  // REWARD is missing as well but goes unreported, as the start-up check covers just the popups
  // the game shows.
  EXPECT_FALSE(engine::Log::contains("the game shows the popup REWARD"));
  for (const engine::LogEntry& e : engine::Log::entries()) {
    if (e.text.find("but the scene has none") == std::string::npos) continue;
    EXPECT_EQ(e.level, engine::LogLevel::Error) << e.text;
  }
}

}  // namespace
