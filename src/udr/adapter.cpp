/*
 * Checks a declared SQL function against its routine's kinds, then moves one call's values between
 * the engine's messages and a C-style entry point. Binding keeps the checked layout with text
 * buffers and blob bridges that successive calls reuse, so one Binding serves one call at a time.
 * In each call the trampoline fetches arguments through Call, runs the entry point and hands the
 * result back to Call, which closes the input blobs before storing anything. Errors travel as
 * exceptions; those raised inside blob callbacks are parked in the bridge until it is closed. When
 * a call throws, Binding discards every bridge before passing the exception on.
 */
#include "udr/adapter.h"

#include "frame/frame.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace talvo::udr {

using Firebird::IBlob;
using Firebird::IStatus;
using Firebird::ThrowStatusWrapper;

namespace {

// The multi-byte character sets written in UTF-8: their declared length counts
// characters, so a result is checked in characters too.
constexpr unsigned kCharsetUnicodeFss = 3;
constexpr unsigned kCharsetUtf8 = 4;

// The divisor from a field's byte length to its declared characters: a UTF-8 field of 40 bytes
// holds 10. Every other character set is measured in bytes.
unsigned bytes_per_character(unsigned charset)
{
    return charset == kCharsetUtf8 ? 4 : charset == kCharsetUnicodeFss ? 3 : 1;
}

// Counts the bytes that are not continuation bytes (10xxxxxx), so the pair C3 A9 counts once. The
// text is not checked for being well formed.
std::size_t utf8_characters(const char* text, std::size_t length)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < length; ++i) n += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    return n;
}

// Scaled numbers share their type code with plain integers, so the scale must be zero too: a
// NUMERIC held as SQL_LONG with scale -2 does not match an integer. Length and character set are
// not compared.
bool matches(Kind k, const Field& f) { return f.type == message_type(k).type && f.scale == 0; }

std::string declared_type(const Field& f)
{
    const auto known = std::find_if(std::begin(kMessageTypes), std::end(kMessageTypes),
                                    [&f](const MessageType& t) { return t.type == f.type; });
    if (known == std::end(kMessageTypes)) return "a type of code " + std::to_string(f.type);
    if (f.scale != 0 && (f.type == SQL_LONG || f.type == SQL_SHORT || f.type == SQL_INT64))
        return std::string("NUMERIC/DECIMAL of scale ") + std::to_string(-f.scale);
    return known->sql;
}

// Assembles the value from the highest byte down, whatever the host's byte order: 2C 01 gives
// 0x01, then 0x012C, which is 300. Bytes after the eighth are ignored and a length of zero gives
// 0.
std::size_t little_endian(const unsigned char* p, unsigned length)
{
    unsigned long long v = 0;
    for (unsigned i = std::min(length, 8u); i-- > 0;) v = v << 8 | p[i];
    return static_cast<std::size_t>(v);
}

// The record's sizes are signed 32-bit fields, so a larger size is reported as INT32_MAX instead
// of wrapping to a negative number.
ISC_LONG clamp_long(std::size_t v) { return static_cast<ISC_LONG>(std::min<std::size_t>(v, INT32_MAX)); }

// A result block of the entry point, freed on every path when the routine frees it and
// it is not the thread's block.
class Owned {
public:
    // Leaves block_ null when there is nothing to free, which std::free accepts, so the destructor
    // needs no test.
    Owned(void* block, bool frees, const ThreadBlock& thread_block)
        : block_(frees && !thread_block.is_it(block) ? block : nullptr)
    {
    }
    // A copy would free the same block twice.
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { std::free(block_); }  // a block from malloc (ThreadBlock)

private:
    void* block_;
};

}  // namespace

std::vector<Field> fields_of(ThrowStatusWrapper* status, Firebird::IMessageMetadata* message)
{
    std::vector<Field> fields(message->getCount(status));
    for (unsigned i = 0; i < fields.size(); ++i) {
        Field& f = fields[i];
        // The low bit only marks the field as nullable; with it cleared, 497 becomes 496 and
        // compares equal to SQL_LONG.
        f.type = message->getType(status, i) & ~1u;
        f.scale = message->getScale(status, i);
        f.length = message->getLength(status, i);
        f.charset = message->getCharSet(status, i);
        f.offset = message->getOffset(status, i);
        f.null_offset = message->getNullOffset(status, i);
    }
    return fields;
}

// --- errors

SqlError SqlError::message(std::string text)
{
    SqlError e;
    e.text_ = std::move(text);
    return e;
}

SqlError SqlError::truncation(std::size_t expected, std::size_t actual)
{
    SqlError e;
    e.expected_ = expected;
    e.actual_ = actual;
    return e;
}

// Anything that is not NaN is reported as an overflow, so callers pass only values that failed
// std::isfinite.
SqlError SqlError::not_finite(const std::string& function, double value)
{
    SqlError e;
    e.function_ = function;
    e.refusal_ = std::isnan(value) ? isc_udf_fp_nan : isc_udf_fp_overflow;
    return e;
}

// The kind of error is told by which member is set: refusal_ first, then text_, and truncation is
// what remains. The string entries point into this object's own members, hence the limit on the
// vector's lifetime.
std::vector<intptr_t> SqlError::status() const
{
    if (refusal_)
        return {isc_arg_gds, refusal_, isc_arg_string, reinterpret_cast<intptr_t>(function_.c_str()), isc_arg_end};
    if (!text_.empty())
        return {isc_arg_gds, isc_random, isc_arg_string, reinterpret_cast<intptr_t>(text_.c_str()), isc_arg_end};
    return {isc_arg_gds,    isc_arith_except,
            isc_arg_gds,    isc_string_truncation,
            isc_arg_gds,    isc_trunc_limits,
            isc_arg_number, static_cast<intptr_t>(expected_),
            isc_arg_number, static_cast<intptr_t>(actual_),
            isc_arg_end};
}

// --- blobs

BLOBCALLBACK BlobBridge::attach(ThrowStatusWrapper* status, IBlob* blob, bool input)
{
    // The bridge is reused, so a blob left from before is let go first. This has to precede the
    // assignments below, because discard still needs the old blob_, status_ and input_.
    discard();
    // Taken over before getInfo can throw, so that a later discard still finds the blob and lets
    // it go.
    blob_ = blob;
    status_ = status;
    input_ = input;
    failure_ = nullptr;
    record_ = blobcallback{};
    record_.blob_get_segment = &get_segment;
    record_.blob_put_segment = &put_segment;
    record_.blob_lseek = &seek;
    // The callbacks are static and find their bridge again through this handle.
    record_.blob_handle = blob ? this : nullptr;
    if (blob && input) {
        const unsigned char items[] = {isc_info_blob_num_segments, isc_info_blob_max_segment,
                                       isc_info_blob_total_length, isc_info_end};
        unsigned char buffer[64] = {};
        blob->getInfo(status, sizeof items, items, sizeof buffer, buffer);
        const unsigned char* p = buffer;
        const unsigned char* const end = buffer + sizeof buffer;
        // Each entry is an item byte, a two-byte little-endian length and the value: a length of
        // 04 00 followed by 2C 01 00 00 reads as 300. An entry that would run past the buffer ends
        // the loop, and sizes not met by then stay zero.
        while (p < end && *p != isc_info_end) {
            const unsigned char item = *p++;
            if (end - p < 2) break;
            const unsigned length = p[0] | p[1] << 8;
            p += 2;
            if (length > static_cast<unsigned>(end - p)) break;
            const ISC_LONG value = clamp_long(little_endian(p, length));
            p += length;
            if (item == isc_info_blob_num_segments) record_.blob_number_segments = value;
            if (item == isc_info_blob_max_segment) record_.blob_max_segment = value;
            if (item == isc_info_blob_total_length) record_.blob_total_length = value;
        }
    }
    return &record_;
}

// Must run inside a catch block, where std::current_exception has something to return. The first
// failure is the one kept.
void BlobBridge::fail()
{
    if (!failure_) failure_ = std::current_exception();
}

short BlobBridge::get_segment(void* handle, ISC_UCHAR* buffer, ISC_USHORT size, ISC_USHORT* length)
{
    if (length) *length = 0;
    auto* self = static_cast<BlobBridge*>(handle);
    // After a failure every further read answers end of blob, so a routine that loops until then
    // stops, and close raises the error.
    if (!self || !self->blob_ || !self->input_ || self->failure_ || !buffer) return blb_got_eof;
    try {
        unsigned got = 0;
        const int r = self->blob_->getSegment(self->status_, size, buffer, &got);
        if (length) *length = static_cast<ISC_USHORT>(std::min<unsigned>(got, size));
        if (r == IStatus::RESULT_OK) return blb_got_full_segment;
        // The segment is longer than the buffer; the next call continues with the rest of it.
        if (r == IStatus::RESULT_SEGMENT) return blb_got_fragment;
    } catch (...) {
        self->fail();
        if (length) *length = 0;
    }
    return blb_got_eof;
}

void BlobBridge::put_segment(void* handle, const ISC_UCHAR* buffer, ISC_USHORT length)
{
    auto* self = static_cast<BlobBridge*>(handle);
    // A null buffer is accepted only with a length of zero. Writes after a failure are dropped, as
    // this callback has no result to report it with.
    if (!self || !self->blob_ || self->input_ || self->failure_ || (!buffer && length)) return;
    try {
        self->blob_->putSegment(self->status_, length, buffer);
    } catch (...) {
        self->fail();
    }
}

ISC_LONG BlobBridge::seek(void* handle, ISC_USHORT mode, ISC_LONG offset)
{
    auto* self = static_cast<BlobBridge*>(handle);
    if (!self || !self->blob_ || self->failure_) return -1;
    try {
        return self->blob_->seek(self->status_, mode, offset);
    } catch (...) {
        self->fail();
        return -1;
    }
}

void BlobBridge::close()
{
    if (failure_) {
        // Copied first because discard clears failure_.
        const std::exception_ptr failure = failure_;
        discard();
        std::rethrow_exception(failure);
    }
    if (!blob_) return;
    blob_->close(status_);  // releases the blob when it succeeds
    // Cleared only after a successful close; if close throws, blob_ stays set and discard can
    // still let the blob go.
    blob_ = nullptr;
}

// Closes an input blob but cancels an output one, so a half-written result is not kept. If that
// call throws, the reference has not been given up yet and is released directly.
void BlobBridge::discard()
{
    failure_ = nullptr;
    if (!blob_) return;
    IBlob* const blob = blob_;
    blob_ = nullptr;
    try {
        if (input_) {
            blob->close(status_);
        } else {
            blob->cancel(status_);
        }
    } catch (...) {
        blob->release();
    }
}

// --- binding

void Binding::check(const Routine& routine, const std::string& sql_name, const std::vector<Field>& in,
                    const std::vector<Field>& out)
{
    const std::string where = sql_name + " (EXTERNAL NAME '" + kModuleName + "!" + routine.name + "'): ";
    if (in.size() != routine.count)
        throw SqlError::message(where + "declared with " + std::to_string(in.size()) + " argument" +
                                (in.size() == 1 ? "" : "s") + ", but " + routine.name + " takes " +
                                std::to_string(routine.count));
    for (unsigned i = 0; i < routine.count; ++i) {
        if (!matches(routine.arguments[i], in[i]))
            throw SqlError::message(where + "argument " + std::to_string(i + 1) + " is declared " +
                                    declared_type(in[i]) + ", but " + routine.name + " takes " +
                                    message_type(routine.arguments[i]).sql);
    }
    if (out.size() != 1 || !matches(routine.result, out[0]))
        throw SqlError::message(where + "the result is declared " +
                                (out.size() == 1 ? declared_type(out[0]) : std::to_string(out.size()) + " values") +
                                ", but " + routine.name + " returns " + message_type(routine.result).sql);
}

Binding::Binding(const Routine& routine, const std::string& sql_name, std::vector<Field> in, std::vector<Field> out)
    : routine_(routine), sql_name_(sql_name), in_(std::move(in))
{
    // Runs before anything indexes out[0] or the routine's arguments by the declared count. It is
    // given in_ because in has already been moved from.
    check(routine, sql_name, in_, out);
    out_ = out[0];
    texts_.resize(in_.size());
    blob_slots_.assign(in_.size(), 0);
    unsigned blobs = 0;
    for (unsigned i = 0; i < in_.size(); ++i) {
        // One byte more than the declared length, for the NUL that Call::text appends.
        if (routine.arguments[i] == Kind::Text) texts_[i].resize(std::size_t{in_[i].length} + 1);
        // Numbers the blob arguments in order: for kinds Text, Blob, Integer, Blob the slots are
        // 0, 0, 0, 1. The zeros of other kinds are not used.
        if (routine.arguments[i] == Kind::Blob) blob_slots_[i] = blobs++;
    }
    // Created at full size at once: a BlobBridge can be neither copied nor moved, and its address
    // is handed out as the record's handle. The comparison adds one entry for a blob result.
    blobs_ = std::vector<BlobBridge>(blobs + (routine.result == Kind::Blob));
}

void Binding::execute(ThrowStatusWrapper* status, BlobSource* blobs, unsigned char* in, unsigned char* out)
{
    const ThreadBlock thread_block;  // results are copied out here, not freed by the server
    Call call(*this, thread_block, status, blobs, in, out);
    try {
        routine_.invoke(call);
    } catch (...) {
        // Done before leaving, while the status wrapper that the bridges point to still belongs to
        // a running call.
        for (BlobBridge& b : blobs_) b.discard();
        throw;
    }
}

// --- one call

char* Call::text(unsigned i)
{
    const Field& f = b_.in_[i];
    if (is_null(f)) return nullptr;
    const unsigned char* p = in_ + f.offset;
    ISC_USHORT length;
    std::memcpy(&length, p, sizeof length);
    // The message holds a 16-bit length followed by the bytes. Capping it at the declared length
    // keeps the copy and its NUL within the buffer sized by the constructor.
    length = static_cast<ISC_USHORT>(std::min<unsigned>(length, f.length));
    char* const copy = b_.texts_[i].data();
    std::memcpy(copy, p + sizeof length, length);
    copy[length] = '\0';
    return copy;
}

BLOBCALLBACK Call::blob(unsigned i)
{
    const Field& f = b_.in_[i];
    BlobBridge& bridge = b_.blobs_[b_.blob_slots_[i]];
    if (is_null(f)) return bridge.attach(status_, nullptr, true);
    ISC_QUAD id;
    std::memcpy(&id, in_ + f.offset, sizeof id);
    return bridge.attach(status_, blobs_->open(status_, &id), true);
}

BLOBCALLBACK Call::output_blob()
{
    // The new blob's id goes straight into the output message.
    auto* id = reinterpret_cast<ISC_QUAD*>(out_ + b_.out_.offset);
    return b_.blobs_.back().attach(status_, blobs_->create(status_, id), false);
}

void Call::close_inputs()
{
    // Leaves out the last bridge when it holds the result: with two blob arguments and a blob
    // result, entries 0 and 1 are closed here.
    const std::size_t inputs = b_.blobs_.size() - (b_.routine_.result == Kind::Blob);
    for (std::size_t i = 0; i < inputs; ++i) b_.blobs_[i].close();
}

void Call::store(void* r, std::size_t size)
{
    // Takes the block before close_inputs, which may raise a kept read error; the block is then
    // freed on that path as well.
    const Owned owned(r, b_.routine_.frees_result, thread_block_);
    close_inputs();
    set_null(r == nullptr);
    if (r) std::memcpy(out_ + b_.out_.offset, r, size);
}

// Firebird refuses NaN and the infinities from a UDF; the UDR face refuses them alike.
void Call::refuse_not_finite() const
{
    // The null flag is read first because store writes no value for a null result, leaving those
    // bytes without meaning.
    ISC_SHORT null;
    std::memcpy(&null, out_ + b_.out_.null_offset, sizeof null);
    if (null) return;
    double value;
    std::memcpy(&value, out_ + b_.out_.offset, sizeof value);
    if (!std::isfinite(value)) throw SqlError::not_finite(b_.sql_name_, value);
}

void Call::result_text(char* r)
{
    const Owned owned(r, b_.routine_.frees_result, thread_block_);
    close_inputs();
    set_null(r == nullptr);
    if (!r) return;
    const std::size_t length = strnlen(r, kBlockSize);
    const Field& f = b_.out_;
    const unsigned per_character = bytes_per_character(f.charset);
    const std::size_t characters = per_character > 1 ? utf8_characters(r, length) : length;
    const std::size_t limit = f.length / per_character;
    // Both limits are needed. For a UTF-8 field of 40 bytes the limit is 10 characters: 11 ASCII
    // letters fit the bytes but are still refused. The error gives both figures in characters.
    if (length > f.length || characters > limit) throw SqlError::truncation(limit, characters);
    const auto stored = static_cast<ISC_USHORT>(length);
    std::memcpy(out_ + f.offset, &stored, sizeof stored);
    std::memcpy(out_ + f.offset + sizeof stored, r, length);
}

// As through the UDF face, the output blob is the result whatever the function
// returns: a function that writes nothing (or answers a null pointer) gives an empty blob.
void Call::result_blob(BLOBCALLBACK)
{
    // Inputs come first, so a read error is raised while the output blob is still open and execute
    // then cancels it.
    close_inputs();
    b_.blobs_.back().close();
    set_null(false);
}

}  // namespace talvo::udr
