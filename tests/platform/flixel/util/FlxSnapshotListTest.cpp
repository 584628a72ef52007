#include "platform/flixel/util/FlxSnapshotList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using flixel::FlxSnapshotList;

namespace {

struct Item {
    explicit Item(int id) : id(id) {}
    int id;
    bool queued_ = false;
    std::size_t listSlot_ = 0;
    bool destroyed = false;
    void destroy() { destroyed = true; }
};

std::vector<int> walked(const FlxSnapshotList<Item>& list) {
    std::vector<int> ids;
    list.forEach([&](Item& i) { ids.push_back(i.id); });
    return ids;
}

}  // namespace

// Removal empties a slot and the list closes up later: the order of what is left and of what is
// added afterwards is the order of adding, whatever the mix of removals, walks and re-adds.
TEST(FlxSnapshotList, RemovalsKeepTheOrderOfAdding) {
    FlxSnapshotList<Item> list;
    std::vector<std::shared_ptr<Item>> items;
    for (int i = 0; i < 10; ++i) {
        items.push_back(std::make_shared<Item>(i));
        list.add(items.back());
    }
    list.add(items[3]);  // listed already
    for (int i : {1, 4, 5, 8}) list.remove(*items[static_cast<std::size_t>(i)]);
    list.remove(*items[4]);  // unlisted already
    EXPECT_EQ(list.size(), 6u);
    EXPECT_EQ(walked(list), (std::vector<int>{0, 2, 3, 6, 7, 9}));
    list.add(items[4]);
    for (int i : {0, 2, 3, 6, 7}) list.remove(*items[static_cast<std::size_t>(i)]);  // closes up mid-way
    list.add(items[1]);
    EXPECT_EQ(walked(list), (std::vector<int>{9, 4, 1}));
    list.remove(*items[9]);
    list.add(items[9]);
    EXPECT_EQ(walked(list), (std::vector<int>{4, 1, 9}));
}

// During a walk, removed items are skipped yet stay alive until the walk ends, and added ones
// wait for the next walk; slots emptied during the walk close once it is over.
TEST(FlxSnapshotList, ChangesDuringAWalk) {
    FlxSnapshotList<Item> list;
    std::weak_ptr<Item> two;
    for (int i = 0; i < 6; ++i) {
        auto item = std::make_shared<Item>(i);
        if (i == 2) two = item;
        list.add(item);  // the list holds the only reference
    }
    std::vector<int> seen;
    list.forEach([&](Item& item) {
        seen.push_back(item.id);
        if (item.id == 0) {
            // A nested walk removes every other even item.
            list.forEach([&](Item& other) {
                if (other.id % 2 == 0 && other.id != 0) list.remove(other);
            });
            list.add(std::make_shared<Item>(10));
        }
        if (item.id == 1) {
            EXPECT_EQ(list.size(), 5u);  // 0, 1, 3, 5, 10
            EXPECT_FALSE(two.expired());
        }
    });
    EXPECT_TRUE(two.expired());
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 3, 5}));
    EXPECT_EQ(walked(list), (std::vector<int>{0, 1, 3, 5, 10}));
    list.clear();
    EXPECT_EQ(list.size(), 0u);
    EXPECT_TRUE(walked(list).empty());
}
