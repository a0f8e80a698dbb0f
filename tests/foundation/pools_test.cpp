/*
 * Checks when a pool hands out an old array or object again, and when it makes a new one or lets
 * the old one go. Reuse is recognised by contents or by pointer. The scene object tests hold each
 * object through a Ref, because a pool may destroy what it is given and the Ref then tests false.
 */
#include "engine/core.h"
#include "foundation/lru.h"
#include "foundation/memory_pool.h"
#include "foundation/object_pool.h"
#include "foundation/scene_object_pool.h"
#include "support/engine/engine_test.h"

namespace anvil {
namespace {

using PoolTest = EngineTest;

TEST(MemoryPool, RoundsRequestsUpToTheirClass) {
    // Each pair is a request and the length it gets. The steps widen with size, from 17 to 32 up
    // to 2049 to 2304; 102401 is served exactly, and one byte over 3 MiB gets an empty array.
    const std::pair<int, std::size_t> CASES[] = {{0, 0},           {1, 16},          {17, 32},
                                                 {512, 512},       {513, 576},       {2049, 2304},
                                                 {102400, 102400}, {102401, 102401}, {3145729, 0}};
    for (const auto& [request, length] : CASES) {
        MemoryPool::Bytes bytes = MemoryPool::Alloc(request);
        EXPECT_EQ(bytes.size(), length) << request;
        MemoryPool::Recycle(bytes);
        EXPECT_TRUE(bytes.empty()) << request;
    }
}

TEST(MemoryPool, ReusesAnArrayOnlyIfItIsLongEnough) {
    // Requests of 18 and 30 both belong to the class of 32, but the recycled array has only 20
    // bytes, so it can serve just the first. The fill of 7 marks the old array.
    for (const auto& [request, reused] : {std::pair(18, true), {30, false}}) {
        MemoryPool::Bytes bytes(20, 7);
        MemoryPool::Recycle(bytes);
        EXPECT_EQ(MemoryPool::Alloc(request).front() == 7, reused);
    }
    MemoryPool::Bytes tiny(10);
    MemoryPool::Recycle(tiny);
    EXPECT_EQ(tiny.size(), 10u);
}

struct Record : ObjectRecycleableBase<Record> {};

TEST(ObjectPool, TakesEachObjectBackOnceUpToItsLimit) {
    const auto first = Record::Alloc();
    first->Dispose();
    first->Dispose();
    EXPECT_EQ(ObjectPool<Record>::Reserve(), 1);
    EXPECT_EQ(Record::Alloc(), first);

    std::vector<std::shared_ptr<Record>> many(200);
    for (auto& record : many) record = Record::Alloc();
    for (const auto& record : many) Record::Recycle(record);
    EXPECT_EQ(ObjectPool<Record>::Reserve(), 128);
}

TEST_F(PoolTest, TheLitePoolKeepsOneMoreThanItsSizeAndSkipsTheDestroyed) {
    const Template drop("drop", [](SceneObject&) {});
    SceneObjectPoolLite pool(1);
    // With a size of 1 the pool keeps the first two and destroys the third. The first is then
    // destroyed while pooled, so the next Alloc has to pass over it and answer the second.
    const Ref<SceneObject> drops[] = {pool.Alloc(drop), pool.Alloc(drop), pool.Alloc(drop)};
    for (SceneObject* object : drops) pool.Recycle(object);
    Destroy(drops[0]);
    RunFrames();
    EXPECT_FALSE(drops[2]);
    EXPECT_FALSE(drops[1]->IsActive());
    EXPECT_EQ(pool.Alloc(drop), drops[1].Get());
    EXPECT_TRUE(drops[1]->IsActive());
    EXPECT_EQ(pool.Alloc({}), nullptr);
}

TEST_F(PoolTest, PooledComponentsHearARecyclingForEachAllocation) {
    static std::string heard;
    struct Listener : SceneObjectRecycleable {
        void OnAlloc() override { heard += 'A'; }
        void OnRecycle() override { heard += 'R'; }
    };
    const Template shell("shell", [](SceneObject& root) {
        root.Add<SceneObjectRecycleableRoot>();
        root.Add<Listener>();
    });
    const Ref<SceneObject> object = SceneObjectPool::Alloc(shell);
    for (int twice = 0; twice < 2; ++twice) {
        Ref<SceneObject> link = object;
        SceneObjectPool::Recycle(link);
    }
    EXPECT_EQ(SceneObjectPool::PrintStatus(false), 1);
    EXPECT_EQ(SceneObjectPool::Alloc(shell), object.Get());
    object->Require<SceneObjectRecycleableRoot>().OnAlloc();
    ExpectError("invalid pool object status shell");
    DestroyNow(object.Get());
    // The second Recycle and the extra OnAlloc add nothing. The last R comes from destroying the
    // object while it is allocated.
    EXPECT_EQ(heard, "ARAR");
}

TEST(Lru, DropsTheKeyUsedLongestAgo) {
    LRU<int> list;
    for (const int key : {1, 2, 3, 1}) list.Use(key);
    EXPECT_EQ(list.DeleteTail(), 2);
    EXPECT_EQ(list.Keys(), (std::list{1, 3}));
}

}  // namespace
}  // namespace anvil
