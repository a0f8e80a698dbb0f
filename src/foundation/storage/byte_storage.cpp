/*
 * Carves large buffers into chains of slices, and draws them as a map for the debug panel. A block
 * starts as one slice over its whole buffer; a writer sets the slice's size, fills it and submits
 * it, which splits the unused tail off as the next slice. The installer sets the shared sizes
 * before it makes the service, and Run then builds the first block from them.
 */
#include "foundation/storage/byte_storage.h"

#include "engine/render/texture.h"
#include "foundation/services/graph_style.h"

namespace anvil::Tessary::Service::ByteStorage {

using Framework::GraphStyle;

std::span<std::uint8_t> ByteArray::Buffer() const {
    return block.buffer;
}

void ByteArray::SetSize(int bytes) {
    if (bytes < 0 || bytes > total) throw std::out_of_range("the slice has no room for that size");
    size = bytes;
}

void ByteArray::Submit() {
    position = 0;
    readOnly = true;
    const int kept = ByteStorage::GetProperSize(size);
    // Splits only when the tail is at least as large as the part kept. With a unit of 32 and 100
    // bytes used, 128 are kept: a total of 65536 leaves a tail of 65408 at offset + 128, while a
    // total of 192 stays whole.
    if (total < 2 * kept) return;
    auto rest = std::make_unique<ByteArray>(block, offset + kept, total - kept);
    rest->prev = this;
    // The old successor moves to the tail before next is overwritten, as that assignment would
    // otherwise destroy the rest of the chain.
    rest->next = std::move(next);
    if (rest->next) rest->next->prev = rest.get();
    next = std::move(rest);
    total = kept;
}

void ByteArray::_Reset() {
    size = 0;
    position = 0;
    readOnly = false;
}

ByteBlock::ByteBlock() : buffer(BufferSize), header(std::make_unique<ByteArray>(*this, 0, BufferSize)) {}

void ByteBlock::Dispose() {
    buffer = {};
    header.reset();
}

void ByteBlock::StartGraph() {
    if (graphTexture) return;
    graphWidth = graphHeight = CeilToInt(std::sqrt(static_cast<float>(BufferSize)));
    int unit = ByteStorage::MinByteArraySize;
    // Halving both sides leaves a quarter of the pixels, which matches a unit four times as large.
    // For 65536 bytes and a unit of 32, the sides go 256, 128, 64 and the unit ends at 2, so the
    // height is halved once more: 64 by 32 is 2048 pixels, one for each unit.
    for (; unit > 2; unit /= 4) {
        graphWidth /= 2;
        graphHeight /= 2;
    }
    if (unit == 2) graphHeight /= 2;
    graphTexture = MakeTexture(Bitmap(graphWidth, graphHeight));
}

// Needs StartGraph first, which makes the texture. Slices that someone holds a reference to are
// red, the others green.
void ByteBlock::DrawGraph(float xOffset, float yOffset) {
    const int unit = ByteStorage::MinByteArraySize;
    std::vector<Pixel>& map = graphTexture->EditPixels().pixels;
    for (const ByteArray* slice = header.get(); slice; slice = slice->next.get()) {
        const Pixel color = Pixel::From(slice->RefCount() > 0 ? GraphStyle::RedColor : GraphStyle::GreenColor);
        // A block whose size is not a square has more units than the map has pixels.
        const int end = std::min(slice->offset / unit + slice->total / unit, static_cast<int>(map.size()));
        for (int index = slice->offset / unit; index < end; ++index) map[index] = color;
    }
    Gui::DrawTexture({xOffset, yOffset, static_cast<float>(graphWidth), static_cast<float>(graphHeight)}, graphTexture);
}

int ByteStorage::GetProperSize(int size) {
    // At least 1, since doubling a unit of 0 would never reach the size.
    int proper = std::max(MinByteArraySize, 1);
    while (proper < size) proper *= 2;
    return proper;
}

void ByteStorage::Run(Framework::IServiceRunner& runner) {
    blocks.push_back(std::make_unique<ByteBlock>());
    runner.Ready();
}

void ByteStorage::Terminate() {
    for (const auto& block : blocks) block->Dispose();
    blocks.clear();
}

Vector2 ByteStorage::BlockArea() {
    if (blocks.empty()) return {};
    ByteBlock& first = *blocks.front();
    first.StartGraph();
    // The 2 extra pixels leave a border of one on each side, which is why Draw starts at 1.
    return {static_cast<float>(first.graphWidth + 2), static_cast<float>(first.graphHeight + 2)};
}

float ByteStorage::Width() {
    return BlockArea().x;
}

float ByteStorage::Height() {
    return static_cast<float>(blocks.size()) * BlockArea().y;
}

void ByteStorage::Draw() {
    float y = 1;
    for (const auto& block : blocks) {
        block->StartGraph();
        block->DrawGraph(0, y);
        y += BlockArea().y;
    }
}

std::shared_ptr<Framework::IService> ByteStorageInstaller::Create() {
    Apply();
    return std::make_shared<ByteStorage>();
}

void ByteStorageInstaller::Apply() const {
    ByteArray::BigEndian = BigEndian;
    ByteBlock::BufferSize = BufferSize * 1024;
    ByteStorage::MinByteArraySize = MinByteArraySize;
}

}  // namespace anvil::Tessary::Service::ByteStorage
