#pragma once

#include "net/bytes.h"

namespace google::protobuf {
class Message;
}

namespace anvil {

using ProtoRecord = google::protobuf::Message;

/// Protocol Buffers records to bytes and back, in the form that the servers use.
namespace BytesConverter {

/// Leaves out each optional field that holds its default, and always writes the required ones.
Bytes ProtoBufToBytes(const ProtoRecord& record);

/// False for bytes that are not such a record, or lack a required field.
bool TryParse(ByteView bytes, ProtoRecord& record);
/// Throws std::runtime_error instead.
void Parse(ByteView bytes, ProtoRecord& record);

template <class Record>
Record BytesToProtoBuf(ByteView bytes) {
    Record record;
    Parse(bytes, record);
    return record;
}

}  // namespace BytesConverter
}  // namespace anvil
