/*
 * Feeds pointer samples to a router by hand and compares the exact order of the events that the
 * widgets hear. Each call of route stands for one frame and carries the samples of all pointers in
 * that frame. Boxes write "name:event" into one shared list, so the order between different
 * widgets is checked as well. The router remembers presses and hovers from call to call, so the
 * calls of a test build on each other.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/component.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_pointer_events.hpp"
#include "engine/ui/ui_pointer_router.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "engine/ui/ui_tree.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::GameObject;
using engine::UiPointerSample;
using testing_support::EngineTest;

class UiPointerRouterTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::setSize(1920, 1080);
  }

  // Leaves the sort order at 0 unless a test needs one canvas above another.
  engine::UiCanvas& canvas(const char* name, int sortOrder = 0) {
    auto& c = scene().create(name).add<engine::UiCanvas>();
    c.sortOrder = sortOrder;
    return c;
  }

  // A box centred at (x, y) of 200 x 200 reference pixels, with an image that takes the
  // pointer and a log of what it heard.
  GameObject& box(engine::Transform& parent, const std::string& name, float x, float y) {
    GameObject& o = scene().create(name, &parent);
    auto& rect = o.add<engine::UiRect>();
    rect.anchorLow = rect.anchorHigh = {0.0f, 0.0f};
    rect.size = {200.0f, 200.0f};
    rect.setOffset({x, y});
    o.add<engine::UiImage>();
    auto& events = o.add<engine::UiPointerEvents>();
    // The name is captured by value: the parameter may refer to a temporary that ends with this
    // call, while the handlers run later.
    events.down.subscribe(
        [this, name](const engine::UiPointer&) { heard.push_back(name + ":down"); });
    events.up.subscribe([this, name](const engine::UiPointer&) { heard.push_back(name + ":up"); });
    events.click.subscribe(
        [this, name](const engine::UiPointer&) { heard.push_back(name + ":click"); });
    events.enter.subscribe(
        [this, name](const engine::UiPointer&) { heard.push_back(name + ":enter"); });
    events.exit.subscribe(
        [this, name](const engine::UiPointer&) { heard.push_back(name + ":exit"); });
    return o;
  }

  // A press sets the first two flags, a hold only the first and a release only the last. The id
  // tells fingers apart, and the samples of one finger must keep the same id.
  void press(glm::vec2 at, int id = 0) {
    router.route(scene(), {UiPointerSample{id, at, true, true, false}});
  }
  void hold(glm::vec2 at, int id = 0) {
    router.route(scene(), {UiPointerSample{id, at, true, false, false}});
  }
  void release(glm::vec2 at, int id = 0) {
    router.route(scene(), {UiPointerSample{id, at, false, false, true}});
  }
  void tap(glm::vec2 at) {
    press(at);
    release(at);
  }

  // Clearing the list of events does not reset the router; what it holds pressed or hovered lives
  // on until the test ends.
  engine::UiPointerRouter router;
  std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

TEST_F(UiPointerRouterTest, TheTopmostRectTakesThePress) {
  auto& root = canvas("ui").transform();
  box(root, "under", 500, 500);
  box(root, "over", 550, 500);  // a later sibling covers the earlier one where they overlap
  // "under" spans x 400 to 600 and "over" 450 to 650, so 560 lies in both and 420 only in the
  // first.
  tap({560, 500});
  // The lower box hears nothing at all, not even an enter. The exit comes last because a lifted
  // pointer no longer hovers over anything.
  EXPECT_EQ(heard, (Heard{"over:enter", "over:down", "over:up", "over:click", "over:exit"}));
  heard.clear();
  tap({420, 500});  // only the earlier one is there
  EXPECT_EQ(heard, (Heard{"under:enter", "under:down", "under:up", "under:click", "under:exit"}));
}

TEST_F(UiPointerRouterTest, ChildrenCoverTheirParentAndSortOrderCoversCreationOrder) {
  // This canvas is made first but has the higher order, 5 against 0, so its popup wins over both
  // boxes of the other canvas.
  engine::UiCanvas& lowCanvas = canvas("low", 5);
  auto& low = lowCanvas.transform();
  auto& high = canvas("high", 0).transform();
  GameObject& parent = box(high, "parent", 500, 500);
  box(parent.transform(), "child", 100, 100);  // on the parent's centre
  box(low, "popup", 500, 500);                 // created earlier, ordered above
  tap({500, 500});
  EXPECT_EQ(heard, (Heard{"popup:enter", "popup:down", "popup:up", "popup:click", "popup:exit"}));

  heard.clear();
  // With the popup gone, parent and child both lie under (500, 500). The child takes the events,
  // and they are not passed on to the parent, which listens too.
  lowCanvas.gameObject().setActive(false);
  tap({500, 500});
  EXPECT_EQ(heard, (Heard{"child:enter", "child:down", "child:up", "child:click", "child:exit"}));
}

TEST_F(UiPointerRouterTest, ALabelPassesThePressToItsButtonAndABlockerStopsIt) {
  auto& root = canvas("ui").transform();
  GameObject& buttonObject = scene().create("button", &root);
  auto& rect = buttonObject.add<engine::UiRect>();
  rect.anchorLow = rect.anchorHigh = {0.0f, 0.0f};
  rect.size = {300, 100};
  rect.setOffset({400, 400});
  buttonObject.add<engine::UiImage>();
  auto& button = buttonObject.add<engine::UiButton>();
  int clicks = 0;
  button.clicked.subscribe([&] { ++clicks; });
  GameObject& label = scene().create("label", &buttonObject.transform());
  // The label covers the whole button, so each tap at the centre meets the label first.
  label.add<engine::UiRect>().fillParent();
  label.add<engine::UiText>().text = "PLAY";

  tap({400, 400});
  EXPECT_EQ(clicks, 1);
  // The lookup gives the object that listens, which is the button, and not the label that was hit.
  EXPECT_EQ(engine::UiTree::listenerAt(scene(), {400, 400}), &buttonObject);

  button.interactable = false;
  tap({400, 400});
  EXPECT_EQ(clicks, 1);
  // Switched on again before the blocker comes in; otherwise a disabled button could be the reason
  // for the missing click.
  button.interactable = true;

  // A transparent image with no listener over the button swallows the press.
  GameObject& blocker = scene().create("blocker", &root);
  // As a later sibling that fills the canvas, it lies above the button everywhere. It is no child
  // of the button, so the press cannot climb from it to the button.
  blocker.add<engine::UiRect>().fillParent();
  blocker.add<engine::UiImage>().setColor(engine::Color::clear());
  tap({400, 400});
  EXPECT_EQ(clicks, 1);
  // Null although a listener lies below: the search goes up from the topmost hit and does not look
  // behind it.
  EXPECT_EQ(engine::UiTree::listenerAt(scene(), {400, 400}), nullptr);
  blocker.setActive(false);
  tap({400, 400});
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiPointerRouterTest, ReleasingElsewhereIsNoClickButStillLetsGo) {
  auto& root = canvas("ui").transform();
  box(root, "a", 300, 300);
  box(root, "b", 900, 300);
  press({300, 300});
  hold({900, 300});  // dragged over b
  release({900, 300});
  // The release goes to a, where the press began, even though the pointer is over b. Neither gets
  // a click, as a click needs press and release on the same widget.
  EXPECT_EQ(heard, (Heard{"a:enter", "a:down", "a:exit", "b:enter", "a:up", "b:exit"}));
}

TEST_F(UiPointerRouterTest, TwoFingersHoldTwoWidgetsAndALostFingerLetsGoWithoutAClick) {
  auto& root = canvas("ui").transform();
  box(root, "left", 300, 300);
  box(root, "jump", 1500, 300);
  router.route(scene(), {UiPointerSample{1, {300, 300}, true, true, false}});
  // Finger 1 has to be reported again while it rests; leaving it out would count as losing it.
  router.route(scene(), {UiPointerSample{1, {300, 300}, true, false, false},
                         UiPointerSample{2, {1500, 300}, true, true, false}});
  EXPECT_EQ(heard, (Heard{"left:enter", "left:down", "jump:enter", "jump:down"}));
  heard.clear();
  // Finger 1 is no longer reported at all: it was lost, so its widget is let go unclicked.
  router.route(scene(), {UiPointerSample{2, {1500, 300}, false, false, true}});
  // The reported finger is dealt with first, then the missing one. Left hears up and exit so that
  // it does not stay pressed, but no click.
  EXPECT_EQ(heard, (Heard{"jump:up", "jump:click", "jump:exit", "left:up", "left:exit"}));
}

TEST_F(UiPointerRouterTest, ASecondPressBeforeTheFirstWasSeenToEndEndsItFirst) {
  auto& root = canvas("ui").transform();
  box(root, "a", 300, 300);
  box(root, "b", 900, 300);
  press({300, 300});
  // Lifted over a and pressed again over b within one frame.
  router.route(scene(), {UiPointerSample{0, {900, 300}, true, true, false}});
  // Both presses carry id 0 and no release came between them. The first is therefore closed
  // without a click before b hears anything.
  EXPECT_EQ(heard, (Heard{"a:enter", "a:down", "a:up", "a:exit", "b:enter", "b:down"}));
}

TEST_F(UiPointerRouterTest, AHiddenPressedWidgetStillHearsTheRelease) {
  auto& root = canvas("ui").transform();
  GameObject& a = box(root, "a", 300, 300);
  press({300, 300});
  a.setActive(false);
  release({300, 300});
  // A widget hidden in mid-press still gets up and exit, so it can drop its pressed state, but the
  // release does not count as a click.
  EXPECT_EQ(heard, (Heard{"a:enter", "a:down", "a:up", "a:exit"}));
}

}  // namespace
