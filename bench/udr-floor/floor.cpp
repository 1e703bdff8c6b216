// The floors of the UDR path for bench/sql: functions that do no work of their own, in
// whatever message shape they are declared with. Each writes a result of its declared
// type (0, a VARCHAR, or a new empty blob, which is created and closed). A text result
// is as many spaces (at most the declared length) as the number after a third part of
// the EXTERNAL NAME says, 'talvofloor!floor!36', and empty without one: the length of
// the function's own answer, so that the floor pays what the engine does with it. Five
// entry points differ in what they do with their blob arguments, as the blob functions
// must: `floor` leaves them alone, `blob_open` opens and closes each, `blob_info` also
// reads its segment count, longest segment and total length, `blob_segment` also reads
// its first segment (at most 256 bytes), the least a function that reads the blob's
// text pays, and `blob_read` reads every segment (into one buffer of 65,535 bytes), the
// least a function that reads the whole text pays.
#include <firebird/Interface.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace Firebird;

namespace {

enum class BlobWork { none, open, info, segment, whole };

// An argument or result: where it lies in its message, and its type.
struct Field {
    unsigned type = 0, offset = 0, null_offset = 0, length = 0;
};

Field field(ThrowStatusWrapper* status, IMessageMetadata* message, unsigned i)
{
    Field f;
    f.type = message->getType(status, i) & ~1u;
    f.offset = message->getOffset(status, i);
    f.null_offset = message->getNullOffset(status, i);
    f.length = message->getLength(status, i);
    return f;
}

class Floor final : public IExternalFunctionImpl<Floor, ThrowStatusWrapper> {
public:
    Floor(BlobWork work, std::vector<Field> blobs, Field result, unsigned text_length)
        : work_(work), blobs_(std::move(blobs)), result_(result), text_length_(std::min(text_length, result.length))
    {
    }
    void dispose() override { delete this; }
    void getCharSet(ThrowStatusWrapper*, IExternalContext*, char*, unsigned) override {}
    void execute(ThrowStatusWrapper* status, IExternalContext* context, void* in, void* out) override
    {
        auto* input = static_cast<unsigned char*>(in);
        auto* output = static_cast<unsigned char*>(out);
        // The call's attachment and transaction, as a blob function fetches them.
        struct Handles {
            IAttachment* attachment = nullptr;
            ITransaction* transaction = nullptr;
            ~Handles()
            {
                if (transaction) transaction->release();
                if (attachment) attachment->release();
            }
        } h;
        const auto bind = [&] {
            if (!h.attachment) h.attachment = context->getAttachment(status);
            if (!h.transaction) h.transaction = context->getTransaction(status);
        };
        for (const Field& blob_field : blobs_) {
            if (work_ == BlobWork::none || *reinterpret_cast<ISC_SHORT*>(input + blob_field.null_offset)) continue;
            bind();
            IBlob* blob = h.attachment->openBlob(status, h.transaction,
                                                 reinterpret_cast<ISC_QUAD*>(input + blob_field.offset), 0, nullptr);
            if (work_ != BlobWork::open) {
                const unsigned char items[] = {isc_info_blob_num_segments, isc_info_blob_max_segment,
                                               isc_info_blob_total_length, isc_info_end};
                unsigned char answer[64];
                blob->getInfo(status, sizeof items, items, sizeof answer, answer);
            }
            if (work_ == BlobWork::segment) {
                unsigned char segment[256];
                unsigned got = 0;
                blob->getSegment(status, sizeof segment, segment, &got);
            }
            if (work_ == BlobWork::whole) {
                segment_.resize(65535);
                unsigned got = 0;
                while (blob->getSegment(status, static_cast<unsigned>(segment_.size()), segment_.data(), &got) !=
                       IStatus::RESULT_NO_DATA) {
                }
            }
            blob->close(status);
        }
        if (result_.type == SQL_BLOB) {
            bind();
            IBlob* blob = h.attachment->createBlob(status, h.transaction,
                                                   reinterpret_cast<ISC_QUAD*>(output + result_.offset), 0, nullptr);
            blob->close(status);
        } else if (result_.type == SQL_VARYING) {
            *reinterpret_cast<ISC_USHORT*>(output + result_.offset) = static_cast<ISC_USHORT>(text_length_);
            std::memset(output + result_.offset + sizeof(ISC_USHORT), ' ', text_length_);
        } else {
            std::memset(output + result_.offset, 0, result_.length);
        }
        *reinterpret_cast<ISC_SHORT*>(output + result_.null_offset) = FB_FALSE;
    }

private:
    BlobWork work_;
    std::vector<Field> blobs_;  // the blob arguments
    Field result_;
    unsigned text_length_;
    std::vector<unsigned char> segment_;
};

class Factory final : public IUdrFunctionFactoryImpl<Factory, ThrowStatusWrapper> {
public:
    explicit Factory(BlobWork work) : work_(work) {}
    void dispose() override {}
    void setup(ThrowStatusWrapper*, IExternalContext*, IRoutineMetadata*, IMetadataBuilder*, IMetadataBuilder*) override
    {
    }
    IExternalFunction* newItem(ThrowStatusWrapper* status, IExternalContext*, IRoutineMetadata* metadata) override
    {
        IMessageMetadata* in = metadata->getInputMetadata(status);
        IMessageMetadata* out = metadata->getOutputMetadata(status);
        std::vector<Field> blobs;
        for (unsigned i = 0, n = in->getCount(status); i < n; ++i)
            if ((in->getType(status, i) & ~1u) == SQL_BLOB) blobs.push_back(field(status, in, i));
        const Field result = field(status, out, 0);
        in->release();
        out->release();
        // '...!<length>'
        const char* const name = metadata->getEntryPoint(status);
        const char* const last = std::strrchr(name, '!');
        const char* const length = last ? last + 1 : name;
        const unsigned text_length = *length >= '0' && *length <= '9' ? static_cast<unsigned>(std::atoi(length)) : 0;
        return new Floor(work_, std::move(blobs), result, text_length);
    }

private:
    BlobWork work_;
};

Factory none(BlobWork::none), open(BlobWork::open), info(BlobWork::info), segment(BlobWork::segment),
    whole(BlobWork::whole);
FB_BOOLEAN unloaded = FB_FALSE;

}  // namespace

extern "C" __attribute__((visibility("default"))) FB_BOOLEAN* firebird_udr_plugin(IStatus* status, FB_BOOLEAN*,
                                                                                  IUdrPlugin* plugin)
{
    ThrowStatusWrapper wrapped(status);
    try {
        plugin->registerFunction(&wrapped, "floor", &none);
        plugin->registerFunction(&wrapped, "blob_open", &open);
        plugin->registerFunction(&wrapped, "blob_info", &info);
        plugin->registerFunction(&wrapped, "blob_segment", &segment);
        plugin->registerFunction(&wrapped, "blob_read", &whole);
    } catch (...) {
        ThrowStatusWrapper::catchException(&wrapped);
    }
    return &unloaded;
}
