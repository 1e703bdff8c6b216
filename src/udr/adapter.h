// The generic adapter of the UDR face: a routine is an entry point with the SQL kinds
// of its result and arguments; bound to the messages of its declaration, one call
// reads the input message, calls the entry point with one pointer per argument (null
// for SQL NULL) and writes its result into the output message.
#pragma once

#include "frame/frame.h"
#include "udr_kinds.h"  // Kind, its message types and C types: generated from the type table

#include <firebird/Interface.h>

#include <cstddef>
#include <cstring>
#include <exception>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace talvo::udr {

inline constexpr unsigned kMaxArguments = 12;
// The module name of EXTERNAL NAME '<module>!<entry point>'.
inline constexpr const char* kModuleName = "talvo";

class Call;

// One entry point of the module as the UDR engine sees it: EXTERNAL NAME 'talvo!<name>'.
struct Routine {
    const char* name;
    void (*invoke)(Call&);
    Kind result;
    bool frees_result;  // the result block is the caller's to free (FREE_IT)
    unsigned count;  // arguments of the SQL call
    Kind arguments[kMaxArguments];
};

// Every routine of the module, in the order of the declarations.
const Routine* routines_begin();
const Routine* routines_end();

// A field of a message as the engine lays it out (IMessageMetadata).
struct Field {
    unsigned type;  // SQL_LONG, SQL_VARYING, ... (without the nullable bit)
    int scale;
    unsigned length;  // bytes of the value (of the text, for SQL_VARYING)
    unsigned charset;
    unsigned offset;
    unsigned null_offset;
};

std::vector<Field> fields_of(Firebird::ThrowStatusWrapper* status, Firebird::IMessageMetadata* message);

// An error for the caller's status vector: a message of our own, or the engine's
// string truncation ("expected length n, actual m").
class SqlError {
public:
    static SqlError message(std::string text);
    static SqlError truncation(std::size_t expected, std::size_t actual);
    // Firebird's refusal of a NaN or an infinite double result, naming the function.
    static SqlError not_finite(const std::string& function, double value);
    // The status vector; valid while this error lives.
    std::vector<intptr_t> status() const;
    const std::string& text() const { return text_; }

private:
    std::string text_;
    std::size_t expected_ = 0;
    std::size_t actual_ = 0;
    std::string function_;
    ISC_STATUS refusal_ = 0;
};

// Opens and creates the blobs of one call (in the call's attachment and transaction).
class BlobSource {
public:
    virtual Firebird::IBlob* open(Firebird::ThrowStatusWrapper* status, ISC_QUAD* id) = 0;
    virtual Firebird::IBlob* create(Firebird::ThrowStatusWrapper* status, ISC_QUAD* id) = 0;

protected:
    ~BlobSource() = default;
};

// The blob access record that a blob function reads or writes, over a UDR IBlob: its
// get- and put-segment functions call the blob; a NULL blob is a record with a null
// handle. An error of the blob is kept and raised once the function has returned.
class BlobBridge {
public:
    BlobBridge() = default;
    BlobBridge(const BlobBridge&) = delete;
    BlobBridge& operator=(const BlobBridge&) = delete;
    ~BlobBridge() { discard(); }

    // The record for blob (taken over; nullptr: SQL NULL), with its sizes when it is read.
    BLOBCALLBACK attach(Firebird::ThrowStatusWrapper* status, Firebird::IBlob* blob, bool input);
    // Closes the blob; raises an error that a segment call met.
    void close();
    // Cancels (an output blob) or releases the blob without raising.
    void discard();

private:
    static short get_segment(void* handle, ISC_UCHAR* buffer, ISC_USHORT size, ISC_USHORT* length);
    static void put_segment(void* handle, const ISC_UCHAR* buffer, ISC_USHORT length);
    static ISC_LONG seek(void* handle, ISC_USHORT mode, ISC_LONG offset);
    void fail();

    blobcallback record_{};
    Firebird::IBlob* blob_ = nullptr;
    Firebird::ThrowStatusWrapper* status_ = nullptr;
    bool input_ = true;
    std::exception_ptr failure_;
};

// A routine bound to the messages of one declaration: the layout is checked once
// (a declaration that does not match the entry point raises a clear error), the text
// and blob buffers are kept for every call.
class Binding {
public:
    Binding(const Routine& routine, const std::string& sql_name, std::vector<Field> in, std::vector<Field> out);
    // A mismatch between the declaration and the entry point, as an error.
    static void check(const Routine& routine, const std::string& sql_name, const std::vector<Field>& in,
                      const std::vector<Field>& out);
    void execute(Firebird::ThrowStatusWrapper* status, BlobSource* blobs, unsigned char* in, unsigned char* out);

private:
    friend class Call;
    const Routine& routine_;
    std::string sql_name_;
    std::vector<Field> in_;
    Field out_;
    std::vector<std::vector<char>> texts_;  // one NUL-terminated copy per text argument
    std::vector<unsigned> blob_slots_;  // argument -> its entry of blobs_
    std::vector<BlobBridge> blobs_;  // per blob argument, then one for a blob result
};

// One execution of a bound routine: what a trampoline reads and writes.
class Call {
public:
    Call(Binding& binding, const ThreadBlock& thread_block, Firebird::ThrowStatusWrapper* status, BlobSource* blobs,
         unsigned char* in, unsigned char* out)
        : b_(binding), thread_block_(thread_block), status_(status), blobs_(blobs), in_(in), out_(out)
    {
    }

    template <class T>
    const T* value(unsigned i) const
    {
        const Field& f = b_.in_[i];
        return is_null(f) ? nullptr : reinterpret_cast<const T*>(in_ + f.offset);
    }
    char* text(unsigned i);
    BLOBCALLBACK blob(unsigned i);
    BLOBCALLBACK output_blob();

    template <class T>
    void result_value(T* r)
    {
        store(r, sizeof(T));
        if constexpr (std::is_same_v<T, double>) refuse_not_finite();
    }
    void result_text(char* r);
    void result_blob(BLOBCALLBACK r);

private:
    bool is_null(const Field& f) const
    {
        ISC_SHORT flag;
        std::memcpy(&flag, in_ + f.null_offset, sizeof flag);
        return flag != 0;
    }
    void set_null(bool null)
    {
        const ISC_SHORT flag = null ? FB_TRUE : FB_FALSE;
        std::memcpy(out_ + b_.out_.null_offset, &flag, sizeof flag);
    }
    void store(void* r, std::size_t size);
    void refuse_not_finite() const;
    void close_inputs();

    Binding& b_;
    const ThreadBlock& thread_block_;
    Firebird::ThrowStatusWrapper* status_;
    BlobSource* blobs_;
    unsigned char* in_;
    unsigned char* out_;
};

template <Kind K>
auto argument(Call& call, unsigned i)
{
    if constexpr (K == Kind::Text) {
        return call.text(i);
    } else if constexpr (K == Kind::Blob) {
        return call.blob(i);
    } else {
        return call.value<typename Value<K>::type>(i);
    }
}

// The trampoline of entry point F: its arguments from the message, its result into it.
// A blob result is the output record, passed as the last argument and returned.
template <auto F, Kind R, Kind... A, std::size_t... I>
void invoke(Call& call, std::index_sequence<I...>)
{
    if constexpr (R == Kind::Blob) {
        const BLOBCALLBACK r = F(argument<A>(call, static_cast<unsigned>(I))..., call.output_blob());
        call.result_blob(r);
    } else if constexpr (R == Kind::Text) {
        char* const r = F(argument<A>(call, static_cast<unsigned>(I))...);
        call.result_text(r);
    } else {
        typename Value<R>::type* const r = F(argument<A>(call, static_cast<unsigned>(I))...);
        call.result_value(r);
    }
}

template <auto F, Kind R, Kind... A>
void invoke(Call& call)
{
    invoke<F, R, A...>(call, std::index_sequence_for<decltype(A)...>{});
}

template <auto F, Kind R, Kind... A>
constexpr Routine routine(const char* name, bool frees_result)
{
    static_assert(sizeof...(A) <= kMaxArguments, "more arguments than a routine holds");
    return Routine{name, &invoke<F, R, A...>, R, frees_result, sizeof...(A), {A...}};
}

}  // namespace talvo::udr
