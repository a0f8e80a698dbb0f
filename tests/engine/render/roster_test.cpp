#include "engine/render/roster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace anvil {
namespace {

struct Member {
    explicit Member(int id, bool running = true) : id(id), running(running) {}
    bool IsRunning() const { return running; }

    int id;
    bool running;
    RosterEntry<Member> entry{this};
};

using Members = std::vector<std::unique_ptr<Member>>;

std::vector<int> Visited() {
    std::vector<int> ids;
    RosterEntry<Member>::ForEachShown([&](Member& member) { ids.push_back(member.id); });
    return ids;
}

void End(Members& members, std::initializer_list<int> ids) {
    for (const int id : ids) {
        const auto found =
            std::ranges::find_if(members, [&](const auto& member) { return member && member->id == id; });
        if (found != members.end()) found->reset();
    }
}

// Drawing walks every renderer of a crowd in each view: the order is the order of making, whatever ended between.
TEST(Roster, VisitsTheRunningInTheOrderTheyWereMadeThroughEndsAndChangesOnTheWay) {
    Members members;
    for (int id = 0; id < 10; ++id) members.push_back(std::make_unique<Member>(id, id != 3));
    EXPECT_EQ(Visited(), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9}));

    // More than half end, which closes the gaps they leave.
    End(members, {1, 5, 6, 7, 8, 9});
    EXPECT_EQ(Visited(), (std::vector<int>{0, 2, 4}));
    members.push_back(std::make_unique<Member>(10));
    EXPECT_EQ(Visited(), (std::vector<int>{0, 2, 4, 10}));

    // A visit that ends the member visited, ends one still to come and makes another.
    std::vector<int> seen;
    RosterEntry<Member>::ForEachShown([&](Member& member) {
        const int id = member.id;
        seen.push_back(id);
        if (id == 0) End(members, {0});
        if (id == 2) {
            End(members, {4});
            members.push_back(std::make_unique<Member>(11));
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 10, 11}));
    EXPECT_EQ(Visited(), (std::vector<int>{2, 10, 11}));

    members.clear();
    EXPECT_TRUE(Visited().empty());
    members.push_back(std::make_unique<Member>(12));
    EXPECT_EQ(Visited(), (std::vector<int>{12}));
}

}  // namespace
}  // namespace anvil
