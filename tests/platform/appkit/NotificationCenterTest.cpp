/*
 * Checks which observers a post reaches by name and sender, in what order they hear it, and what
 * happens when observers are added or removed, also during a delivery or while other threads post.
 * Most tests register through the fixture's observe, which logs what is heard, then post and
 * compare the whole log, so a missing, extra or misplaced delivery fails. Each test has its own
 * centre, so no registration carries over.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Dictionary.h"
#include "NotificationCenter.h"
#include "Number.h"

namespace appkit {
namespace {

class Sender : public Object {};

// A local centre, two senders and a log of "observer:name" deliveries.
class NotificationCenterTest : public testing::Test {
 protected:
  // The observer pointer is the identity used for removal, while the label only marks log entries,
  // so one observer can register under several labels. An empty name or a null sender matches any.
  void observe(const void* observer, const std::string& label, std::string name, const Object* sender) {
    center.addObserver(observer, std::move(name), sender,
                       [this, label](const Notification& n) { heard.push_back(label + ":" + n.name()); });
  }

  NotificationCenter center;
  Ref<Sender> viewA = makeRef<Sender>();
  Ref<Sender> viewB = makeRef<Sender>();
  // Only the addresses of these matter, as distinct observer identities; their values are not
  // used.
  int delegateA = 0, delegateAny = 0, everything = 0;
  std::vector<std::string> heard;
};

TEST_F(NotificationCenterTest, SenderAndNameFilterWhoHears) {
  observe(&delegateA, "a", "selectView", viewA.get());
  observe(&delegateAny, "any", "selectView", nullptr);
  observe(&everything, "all", "", viewA.get());
  center.post("selectView", viewA.get());
  center.post("selectView", viewB.get());
  center.post("MouseEvent", viewA.get());
  center.post("MouseEvent", viewB.get());
  // The first post matches all three registrations and is heard in the order they were added. The
  // second fits only "any", the third only "all", and the fourth none, since "any" wants another
  // name and "all" another sender.
  EXPECT_EQ(heard, (std::vector<std::string>{"a:selectView", "any:selectView", "all:selectView", "any:selectView",
                                             "all:MouseEvent"}));
}

TEST_F(NotificationCenterTest, UserInfoAndSenderReachTheObserver) {
  unsigned viewIndex = 0, eventType = 0;
  const Object* from = nullptr;
  // The lambda writes to locals by reference and they are read right after the post, so the post
  // must deliver before it returns.
  center.addObserver(&delegateA, "MouseEvent", viewA.get(), [&](const Notification& n) {
    from = n.object();
    viewIndex = n.userInfo()->number("viewIndex")->unsignedIntValue();
    eventType = n.userInfo()->number("eventType")->unsignedIntValue();
  });
  center.post(
      "MouseEvent", viewA.get(),
      Dictionary::create({{"viewIndex", Number::withUnsignedInt(12)}, {"eventType", Number::withUnsignedInt(5)}}));
  EXPECT_EQ(from, viewA.get());
  EXPECT_EQ(viewIndex, 12u);
  EXPECT_EQ(eventType, 5u);
}

TEST_F(NotificationCenterTest, RemovalByNameCoversEverySenderAndLeavesOtherNames) {
  observe(&delegateA, "a", "selectView", viewA.get());
  observe(&delegateA, "a", "selectView", viewB.get());
  observe(&delegateA, "a", "MouseEvent", viewA.get());
  observe(&delegateAny, "other", "selectView", viewA.get());
  // Without a sender this drops both selectView registrations of delegateA, but neither its
  // MouseEvent one nor that of the other observer.
  center.removeObserver(&delegateA, "selectView");
  center.post("selectView", viewA.get());
  center.post("selectView", viewB.get());
  center.post("MouseEvent", viewA.get());
  EXPECT_EQ(heard, (std::vector<std::string>{"other:selectView", "a:MouseEvent"}));

  heard.clear();
  // Without a name, whatever the observer still has registered goes.
  center.removeObserver(&delegateA);
  center.post("MouseEvent", viewA.get());
  EXPECT_TRUE(heard.empty());
}

TEST_F(NotificationCenterTest, RemovalBySenderKeepsTheOtherSenders) {
  // One observer under two labels, so the log shows which of its registrations survived.
  observe(&delegateA, "a", "selectView", viewA.get());
  observe(&delegateA, "b", "selectView", viewB.get());
  center.removeObserver(&delegateA, "selectView", viewA.get());
  center.post("selectView", viewA.get());
  center.post("selectView", viewB.get());
  EXPECT_EQ(heard, (std::vector<std::string>{"b:selectView"}));
}

TEST_F(NotificationCenterTest, ObserverRemovedDuringADeliveryIsNotCalledAfterwards) {
  // Runs once: it removes the second observer before its turn and then itself. The third must
  // still be reached in this post and hears the next one alone.
  center.addObserver(&delegateA, "selectView", nullptr, [&](const Notification&) {
    heard.push_back("first");
    center.removeObserver(&delegateAny);
    center.removeObserver(&delegateA);  // itself, while it runs
  });
  observe(&delegateAny, "second", "selectView", nullptr);
  observe(&everything, "third", "selectView", nullptr);
  center.post("selectView", viewA.get());
  center.post("selectView", viewA.get());
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "third:selectView", "third:selectView"}));
}

TEST_F(NotificationCenterTest, ObserverAddedDuringADeliveryHearsOnlyLaterPosts) {
  // Removing itself keeps the second post from registering "added" again. That observer must miss
  // the post under way and hear the next one once.
  center.addObserver(&delegateA, "selectView", nullptr, [&](const Notification&) {
    heard.push_back("adder");
    center.removeObserver(&delegateA);
    observe(&delegateAny, "added", "selectView", nullptr);
  });
  center.post("selectView", viewA.get());
  center.post("selectView", viewA.get());
  EXPECT_EQ(heard, (std::vector<std::string>{"adder", "added:selectView"}));
}

TEST_F(NotificationCenterTest, PostsFromThreadsWhileObserversComeAndGo) {
  std::atomic<int> delivered{0};
  center.addObserver(&everything, "tick", nullptr, [&](const Notification&) { ++delivered; });
  std::vector<std::thread> posters;
  for (int t = 0; t < 4; ++t)
    posters.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) center.post("tick", viewA.get());
    });
  for (int i = 0; i < 2000; ++i) {
    // Same name and sender as the posts, so the deliveries on the other threads can meet this
    // registration while it comes and goes.
    center.addObserver(&delegateA, "tick", viewA.get(), [](const Notification&) {});
    center.removeObserver(&delegateA);
  }
  for (std::thread& poster : posters) poster.join();
  // The counting observer is never removed, so it must hear each of the 8000 posts exactly once,
  // whatever happened to the other registration. The joins above make the count final.
  EXPECT_EQ(delivered, 4 * 2000);
}

}  // namespace
}  // namespace appkit
