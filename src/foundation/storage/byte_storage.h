#pragma once

#include "engine/math/vector.h"
#include "foundation/services/service_runner.h"
#include "foundation/storage/byte_converter.h"

namespace anvil {
class Texture;
}

namespace anvil::Tessary::Service::ByteStorage {

class ByteBlock;

/// One slice of a block. The block owns its first slice, and each slice the next.
class ByteArray : public Framework::CRef<ByteArray>, public IByteArray {
public:
    static inline bool BigEndian = true;

    ByteArray(ByteBlock& block, int offset, int total) : block(block), offset(offset), total(total) {}

    std::span<std::uint8_t> Buffer() const override;
    int Offset() const override { return offset; }
    void SetSize(int bytes) override;
    /// Ends the writing. The slice keeps the power-of-two room that it needs; the rest becomes a free slice after it.
    void Submit() override;
    void _Reset();

    ByteBlock& block;
    int offset;
    /// Bytes reserved, and bytes in use.
    int total;
    int size = 0;
    int position = 0;
    bool readOnly = false;
    ByteArray* prev = nullptr;
    std::unique_ptr<ByteArray> next;
};

/// A large buffer, divided into slices.
class ByteBlock : public Framework::C0 {
public:
    static inline int BufferSize = 65536;

    ByteBlock();
    ByteBlock(const ByteBlock&) = delete;
    ByteBlock& operator=(const ByteBlock&) = delete;
    void Dispose() override;

    /// Sizes the debug map, a pixel for each unit, the first time it is called.
    void StartGraph();
    void DrawGraph(float xOffset, float yOffset);

    std::vector<std::uint8_t> buffer;
    std::unique_ptr<ByteArray> header;
    int graphWidth = 0;
    int graphHeight = 0;
    std::shared_ptr<Texture> graphTexture;
};

class IByteStorage {
public:
    virtual ~IByteStorage() = default;
};

/// The service that keeps the blocks, so that records can be written and read without new allocations.
class ByteStorage : public Framework::IService, public Framework::IServiceGraph, public IByteStorage {
public:
    /// The unit that slices are measured in, in bytes.
    static inline int MinByteArraySize = 32;

    /// The least power-of-two multiple of the unit that holds `size` bytes.
    static int GetProperSize(int size);

    std::string Id() const override { return "com.tovel.service.bytestorage"; }
    void Run(Framework::IServiceRunner& runner) override;
    void Pulse(float /*delta*/) override {}
    void Terminate() override;

    float Width() override;
    float Height() override;
    void Draw() override;

    std::vector<std::unique_ptr<ByteBlock>> blocks;

private:
    /// The room that one block takes on the panel.
    Vector2 BlockArea();
};

class ByteStorageInstaller : public Framework::ServiceInstaller<IByteStorage> {
public:
    static constexpr int DEFAULT_BUFFER_SIZE = 64;
    static constexpr int DEFAULT_BYTEARRAY_SIZE = 32;

    /// In KiB.
    int BufferSize = DEFAULT_BUFFER_SIZE;
    bool BigEndian = true;
    int MinByteArraySize = DEFAULT_BYTEARRAY_SIZE;

    std::shared_ptr<Framework::IService> Create() override;
    /// Puts back the layout that a default installer gives, which the classes above share.
    static void ResetStatics() { ByteStorageInstaller().Apply(); }

private:
    void Apply() const;
};

}  // namespace anvil::Tessary::Service::ByteStorage
