/*
 * Encodes Protocol Buffers records by value rather than by presence, and decodes them back.
 * Encoding works on a copy, which Normalize walks through reflection, clearing optional fields
 * that hold zero, false or empty text before the copy is serialized. Decoding goes straight to the
 * library, with failure reported as false or as an exception.
 */
#include "net/gateway/bytes_converter.h"

#include <google/protobuf/message.h>

#include <memory>
#include <stdexcept>

namespace anvil::BytesConverter {
namespace {

using Field = google::protobuf::FieldDescriptor;

// Compares with zero, false or empty text, not with a default declared in the schema. An optional
// int32 set to 0 is therefore left out, and one set to 5 is kept.
bool HoldsDefault(const ProtoRecord& record, const Field* field) {
    const auto& values = *record.GetReflection();
    switch (field->cpp_type()) {
        case Field::CPPTYPE_INT32:
            return values.GetInt32(record, field) == 0;
        case Field::CPPTYPE_INT64:
            return values.GetInt64(record, field) == 0;
        case Field::CPPTYPE_UINT32:
            return values.GetUInt32(record, field) == 0;
        case Field::CPPTYPE_UINT64:
            return values.GetUInt64(record, field) == 0;
        case Field::CPPTYPE_FLOAT:
            return values.GetFloat(record, field) == 0;
        case Field::CPPTYPE_DOUBLE:
            return values.GetDouble(record, field) == 0;
        case Field::CPPTYPE_BOOL:
            return !values.GetBool(record, field);
        case Field::CPPTYPE_ENUM:
            return values.GetEnumValue(record, field) == 0;
        // The default of bytes is to be absent, so empty ones are written.
        case Field::CPPTYPE_STRING:
            return field->type() == Field::TYPE_STRING && values.GetString(record, field).empty();
        case Field::CPPTYPE_MESSAGE:
            return false;
    }
    return false;
}

/// The library writes a field if it was ever set; the servers' form goes by its value instead.
void Normalize(ProtoRecord& record) {
    const auto& values = *record.GetReflection();
    for (int i = 0; i < record.GetDescriptor()->field_count(); ++i) {
        const Field* field = record.GetDescriptor()->field(i);
        const bool isRecord = field->cpp_type() == Field::CPPTYPE_MESSAGE;
        if (field->is_repeated()) {
            // Only lists of records are walked; plain lists keep their zeros, since dropping one
            // would shift the later items.
            for (int row = 0; isRecord && row < values.FieldSize(record, field); ++row) {
                Normalize(*values.MutableRepeatedMessage(&record, field, row));
            }
        } else if (isRecord) {
            // Asking first matters: MutableMessage creates an absent record, which would then be
            // written as an empty one.
            if (values.HasField(record, field)) Normalize(*values.MutableMessage(&record, field));
        } else if (field->is_required()) {
            // Storing the value just read marks a required uint32 as set, so one that was never
            // assigned is still written.
            if (field->cpp_type() == Field::CPPTYPE_UINT32)
                values.SetUInt32(&record, field, values.GetUInt32(record, field));
        } else if (HoldsDefault(record, field)) {
            values.ClearField(&record, field);
        }
    }
}

}  // namespace

Bytes ProtoBufToBytes(const ProtoRecord& record) {
    const std::unique_ptr<ProtoRecord> copy(record.New());
    copy->CopyFrom(record);
    Normalize(*copy);
    // The partial form encodes without checking that required fields are set.
    const std::string encoding = copy->SerializePartialAsString();
    return {encoding.begin(), encoding.end()};
}

bool TryParse(ByteView bytes, ProtoRecord& record) {
    // Left to itself, the library writes about every bad packet to standard error.
    const google::protobuf::LogSilencer silencer;
    return record.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
}

void Parse(ByteView bytes, ProtoRecord& record) {
    if (!TryParse(bytes, record)) throw std::runtime_error("the bytes are not a " + record.GetTypeName());
}

}  // namespace anvil::BytesConverter
