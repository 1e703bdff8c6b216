// Fakes of what the UDR engine hands the adapter: messages laid out as the engine lays
// them out, and UDR blobs held in memory. The adapter's unit tests and the fuzz target
// share them.
#pragma once

#include "udr/adapter.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace udrfakes {

using Firebird::IStatus;
using Firebird::ThrowStatusWrapper;
using talvo::udr::Field;
using talvo::udr::Kind;

constexpr unsigned kUtf8 = 4;

// A message laid out as the engine lays one out: each value aligned, then its flag.
class Message {
public:
    // Appends a field and returns its index. Offsets round up to 8, flags to 2: a 4-byte value
    // puts its flag at 4 and ends the message at 6, so a varying text of length 5 next starts at
    // 8, takes 7 bytes with its length prefix, and has its flag at 16.
    unsigned add(unsigned type, unsigned length, unsigned charset = 0, int scale = 0)
    {
        Field f{type, scale, length, charset, 0, 0};
        const unsigned size = type == SQL_VARYING ? length + 2 : length;
        f.offset = (size_ + 7) / 8 * 8;
        f.null_offset = (f.offset + size + 1) / 2 * 2;
        size_ = f.null_offset + 2;
        fields_.push_back(f);
        // The whole buffer is refilled, so values set earlier are lost: add every field before
        // setting any. Each field then starts out NULL until set() clears its flag.
        data_.assign(size_ + 8, 'Z');  // bytes beyond a text are never read
        for (unsigned i = 0; i < fields_.size(); ++i) set_null(i, true);
        return static_cast<unsigned>(fields_.size() - 1);
    }
    // text_length counts for Kind::Text alone; the other kinds take their size from
    // message_type().
    unsigned add(Kind k, unsigned text_length = 32)
    {
        const talvo::udr::MessageType& t = talvo::udr::message_type(k);
        return k == Kind::Text ? add(t.type, text_length, 21) : add(t.type, t.size);
    }

    // Copies sizeof v bytes, so T must have the field's exact width: a plain int put into an
    // 8-byte field would fill only half of it.
    template <class T>
    void set(unsigned i, const T& v)
    {
        std::memcpy(&data_[fields_[i].offset], &v, sizeof v);
        set_null(i, false);
    }
    void set_text(unsigned i, const std::string& text)
    {
        // Storing the 2-byte length through set() also clears the NULL flag; the characters follow
        // at offset + 2. The text must fit the length given to add().
        const auto length = static_cast<ISC_USHORT>(text.size());
        set(i, length);
        std::memcpy(&data_[fields_[i].offset + 2], text.data(), text.size());
    }
    void set_null(unsigned i, bool null)
    {
        const ISC_SHORT flag = null ? -1 : 0;
        std::memcpy(&data_[fields_[i].null_offset], &flag, sizeof flag);
    }

    bool null(unsigned i) const
    {
        ISC_SHORT flag;
        std::memcpy(&flag, &data_[fields_[i].null_offset], sizeof flag);
        // Any non-zero flag reads as NULL, not just the -1 that set_null() writes.
        return flag != 0;
    }
    // Doesn't look at the NULL flag: a field never set gives its filler bytes, so check null()
    // first.
    template <class T>
    T get(unsigned i) const
    {
        T v;
        std::memcpy(&v, &data_[fields_[i].offset], sizeof v);
        return v;
    }
    std::string text(unsigned i) const
    {
        return std::string(reinterpret_cast<const char*>(&data_[fields_[i].offset + 2]), get<ISC_USHORT>(i));
    }

    const std::vector<Field>& fields() const { return fields_; }
    // The pointer holds until the next add(), which may reallocate the buffer.
    unsigned char* data() { return data_.data(); }

private:
    std::vector<Field> fields_;
    std::vector<unsigned char> data_;
    unsigned size_ = 0;
};

// A UDR blob held in memory: read in its segments, written by appending.
class FakeBlob final : public Firebird::IBlobImpl<FakeBlob, ThrowStatusWrapper> {
public:
    explicit FakeBlob(std::vector<std::string> segments = {}) : segments_(std::move(segments)) {}

    // References are only counted, never acted on: FakeBlobs owns the object, so a test can still
    // inspect it after its last release.
    void addRef() override { ++references; }
    int release() override { return --references; }

    // Answers with the same three items whatever was requested, each as a code, a 2-byte length of
    // 4 and a 4-byte value, low byte first. Segments "ab" and "cde" report 2 segments, longest 3,
    // total 5, in 22 bytes with the end mark; a shorter buffer gets a cut-off answer.
    void getInfo(ThrowStatusWrapper*, unsigned, const unsigned char*, unsigned length, unsigned char* buffer) override
    {
        std::size_t total = 0, longest = 0;
        for (const std::string& s : segments_) {
            total += s.size();
            longest = std::max(longest, s.size());
        }
        const std::pair<unsigned char, std::size_t> items[] = {{isc_info_blob_num_segments, segments_.size()},
                                                               {isc_info_blob_max_segment, longest},
                                                               {isc_info_blob_total_length, total}};
        std::vector<unsigned char> info;
        for (auto [item, value] : items)
            info.insert(info.end(),
                        {item, 4, 0, static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                         static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)});
        info.push_back(isc_info_end);
        std::memcpy(buffer, info.data(), std::min<std::size_t>(length, info.size()));
    }

    int getSegment(ThrowStatusWrapper* status, unsigned length, void* buffer, unsigned* got) override
    {
        // Counts calls from 0, failed ones too, so fail_at_read = 1 lets one read through and
        // fails the second. The error is left in the status and in the result; nothing is thrown
        // here.
        if (reads++ == fail_at_read) {
            const intptr_t error[] = {isc_arg_gds, isc_random, isc_arg_string,
                                      reinterpret_cast<intptr_t>("the blob cannot be read"), isc_arg_end};
            status->setErrors(error);
            return IStatus::RESULT_ERROR;
        }
        if (segment_ == segments_.size()) return IStatus::RESULT_NO_DATA;
        const std::string& s = segments_[segment_];
        const std::size_t n = std::min<std::size_t>(length, s.size() - at_);
        std::memcpy(buffer, s.data() + at_, n);
        *got = static_cast<unsigned>(n);
        at_ += n;
        // Tells a partly read segment from a finished one: "abcde" read 2 bytes at a time gives
        // two RESULT_SEGMENT, then RESULT_OK with 1 byte. An empty segment gives RESULT_OK with 0
        // bytes.
        if (at_ < s.size()) return IStatus::RESULT_SEGMENT;
        ++segment_;
        at_ = 0;
        return IStatus::RESULT_OK;
    }

    void putSegment(ThrowStatusWrapper*, unsigned length, const void* buffer) override
    {
        // The pieces are joined, so segment borders survive only as the count in puts.
        written.append(static_cast<const char*>(buffer), length);
        ++puts;
    }
    void cancel(ThrowStatusWrapper*) override
    {
        cancelled = true;
        release();
    }
    void close(ThrowStatusWrapper*) override
    {
        closed = true;
        release();
    }
#ifdef TALVO_IBLOB_DEPRECATED_CLOSE
    // Newer interfaces keep the old cancel and close beside the ones that release.
    void deprecatedCancel(ThrowStatusWrapper* status) override { cancel(status); }
    void deprecatedClose(ThrowStatusWrapper* status) override { close(status); }
#endif
    int seek(ThrowStatusWrapper*, int, int) override { return 0; }

    // Starts with the one reference the opener holds; close() or cancel() brings it to 0, and a
    // second one would make it negative.
    int references = 1;
    unsigned fail_at_read = ~0u;
    unsigned reads = 0;
    std::string written;
    int puts = 0;
    bool opened = false;
    bool closed = false;
    bool cancelled = false;

private:
    std::vector<std::string> segments_;
    std::size_t segment_ = 0;
    std::size_t at_ = 0;
};

class FakeBlobs final : public talvo::udr::BlobSource {
public:
    // The returned reference lets a test set fail_at_read beforehand or check closed afterwards.
    // Storing under an id already in use destroys the earlier blob.
    FakeBlob& stored(unsigned id, std::vector<std::string> segments)
    {
        return *(inputs[id] = std::make_unique<FakeBlob>(std::move(segments)));
    }

    Firebird::IBlob* open(ThrowStatusWrapper*, ISC_QUAD* id) override
    {
        // An id never stored throws std::out_of_range. Opening the same id again gives the same
        // object, with its read position where it was left.
        FakeBlob* blob = inputs.at(id->gds_quad_low).get();
        blob->opened = true;
        return blob;
    }
    Firebird::IBlob* create(ThrowStatusWrapper*, ISC_QUAD* id) override
    {
        outputs.push_back(std::make_unique<FakeBlob>());
        *id = ISC_QUAD{0, static_cast<ISC_ULONG>(1000 + outputs.size())};
        return outputs.back().get();
    }

    std::map<unsigned, std::unique_ptr<FakeBlob>> inputs;
    std::vector<std::unique_ptr<FakeBlob>> outputs;
};

inline ISC_QUAD blob_id(unsigned id) { return ISC_QUAD{0, id}; }

}  // namespace udrfakes
