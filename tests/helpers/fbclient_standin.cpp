// A stand-in for Firebird's fbclient.dll, for the unit tests of the Windows build under
// wine, where no Windows Firebird can be had. It is not Firebird's: it does what talvo
// and its unit tests need of the client library, as Firebird documents it and as the
// Linux client library behaves (checked against libfbclient on Linux):
//   - the date and time conversions: decoding zeroes the whole struct tm, fills the
//     calendar fields, the weekday and the day of the year, and drops the fraction of a
//     second; encoding reads seconds to year only, carries a day or month out of range
//     arithmetically into the neighbouring months, and writes the time of day as
//     ((hour * 60 + minute) * 60 + second) * 10000, unnormalised;
//   - fb_get_master_interface: a status, and a metadata builder whose messages lay
//     their fields out each at its type's alignment, its NULL flag after it;
//   - fb_interpret: the text of isc_random ("@1", its string argument); any other code
//     is "unknown ISC error N".
// Its exports are those of cmake/windows/fbclient.def, as its import library's.
#include <firebird/Interface.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <list>
#include <string>
#include <vector>

namespace {

// Modified Julian Day numbers and the proleptic Gregorian calendar (March-based years).
int day_number(const std::tm& t)
{
    // Months are counted from March as 0, so January and February become months 10 and 11 of the
    // year before and the leap day falls at the end of a year.
    int month = t.tm_mon + 1;
    int year = t.tm_year + 1900;
    if (month > 2) {
        month -= 3;
    } else {
        month += 9;
        year -= 1;
    }
    const int century = year / 100;
    const int year_of_century = year - 100 * century;
    // The terms are the days in whole centuries (146097 in 400 years), in the years since (1461 in
    // four), in the months since March, and the day itself. For 17 November 1858 they are 657436 +
    // 21184 + 245 + 17 = 678882, and the two constants bring that to 0. The day is simply added,
    // so 32 January gives the same number as 1 February.
    return (146097 * century) / 4 + (1461 * year_of_century) / 4 + (153 * month + 2) / 5 + t.tm_mday + 1721119 -
           2400001;
}

// The inverse of day_number: it peels off centuries, then years, then March-based months, each by
// a division whose remainder feeds the next step. Day 51544 gives century 19, year 99, month 10,
// day 1, which the last adjustment turns into 1 January 2000. It leaves the clock fields alone.
void calendar_fields(int mjd, std::tm& t)
{
    int n = mjd + 2400001 - 1721119;
    const int century = (4 * n - 1) / 146097;
    n = 4 * n - 1 - 146097 * century;
    int day = n / 4;
    const int year_of_century = (4 * day + 3) / 1461;
    day = 4 * day + 3 - 1461 * year_of_century;
    day = (day + 4) / 4;
    int month = (5 * day - 3) / 153;
    day = 5 * day - 3 - 153 * month;
    day = (day + 5) / 5;
    int year = 100 * century + year_of_century;
    if (month < 10) {
        month += 3;
    } else {
        month -= 9;
        year += 1;
    }
    t.tm_mday = day;
    t.tm_mon = month - 1;
    t.tm_year = year - 1900;
    // The remainder is taken twice because % keeps the sign of a negative number: day -4 gives -1,
    // then 6, a Saturday.
    t.tm_wday = ((mjd + 3) % 7 + 7) % 7;  // day 0, 17 November 1858, was a Wednesday
    // Subtracting the number of 1 January of the same year makes tm_yday start at 0 and takes care
    // of leap years. The year must already be set in t when the copy is made.
    std::tm january = t;
    january.tm_mon = 0;
    january.tm_mday = 1;
    t.tm_yday = mjd - day_number(january);
}

void clock_fields(ISC_TIME time, std::tm& t)
{
    // ISC_TIME counts ten-thousandths of a second: 452967891 becomes 45296 seconds, which is
    // 12:34:56.
    const unsigned seconds = time / 10000;
    t.tm_hour = static_cast<int>(seconds / 3600);
    t.tm_min = static_cast<int>(seconds / 60 % 60);
    t.tm_sec = static_cast<int>(seconds % 60);
}

ISC_TIME time_of_day(const std::tm& t)
{
    return static_cast<ISC_TIME>(((t.tm_hour * 60 + t.tm_min) * 60 + t.tm_sec) * 10000);
}

// A null date or time means that the value has no such part, and its fields stay zero. For a time
// alone even tm_mday is 0, which is no calendar day. The caller's buffer must hold a whole struct
// tm, as all of it is overwritten.
void decode(const ISC_DATE* date, const ISC_TIME* time, void* out)
{
    std::tm t;
    std::memset(&t, 0, sizeof t);
    if (date) calendar_fields(*date, t);
    if (time) clock_fields(*time, t);
    std::memcpy(out, &t, sizeof t);
}

const std::tm& fields(const void* t) { return *static_cast<const std::tm*>(t); }

using namespace Firebird;

// A status vector that keeps copies of its strings, as Firebird's does.
class Vector {
public:
    Vector() { clear(); }
    // The items include pointers into the other vector's strings, so a memberwise copy would point
    // at text owned by the other object. Going through assign gives this one its own strings.
    Vector(const Vector& other) { assign(other.items_.data()); }
    Vector& operator=(const Vector&) = delete;

    void clear()
    {
        strings_.clear();
        // The clean state is a zero error code and the end mark, never an empty array, so empty()
        // can read two items and data() is always a terminated vector.
        items_ = {isc_arg_gds, 0, isc_arg_end};
    }
    // Reads up to isc_arg_end and takes a private copy of each string. A null or immediately ended
    // input gives the clean state.
    void assign(const intptr_t* v)
    {
        // The new contents are built aside and swapped in at the end, so the input may be this
        // vector's own data, whose strings must live until they are copied.
        std::vector<intptr_t> items;
        std::list<std::string> strings;
        while (v && *v != isc_arg_end) {
            const intptr_t kind = *v++;
            // A counted string takes three slots: kind, length, pointer. It is stored as an
            // ordinary two-slot string, since the copy is null-terminated and needs no length.
            if (kind == isc_arg_cstring) {
                const std::size_t length = static_cast<std::size_t>(*v++);
                strings.emplace_back(reinterpret_cast<const char*>(*v++), length);
                items.push_back(isc_arg_string);
                items.push_back(reinterpret_cast<intptr_t>(strings.back().c_str()));
            } else if (kind == isc_arg_string || kind == isc_arg_interpreted || kind == isc_arg_sql_state) {
                strings.emplace_back(reinterpret_cast<const char*>(*v++));
                items.push_back(kind);
                items.push_back(reinterpret_cast<intptr_t>(strings.back().c_str()));
            } else {
                items.push_back(kind);
                items.push_back(*v++);
            }
        }
        items.push_back(isc_arg_end);
        if (items.size() == 1) return clear();
        items_.swap(items);
        strings_.swap(strings);
    }
    // Only the first pair is looked at: an error code of zero counts as no error.
    bool empty() const { return items_[0] == isc_arg_gds && items_[1] == 0; }
    const intptr_t* data() const { return items_.data(); }

private:
    std::vector<intptr_t> items_;
    // A list, because its elements never move: items_ keeps their c_str() pointers, which a
    // growing std::vector of strings could invalidate. Swapping lists keeps them valid too.
    std::list<std::string> strings_;
};

class Status final : public IStatusImpl<Status, CheckStatusWrapper> {
public:
    // The object deletes itself, so it must come from new, as in clone() and Master::getStatus(),
    // and must not be used afterwards.
    void dispose() override { delete this; }
    void init() override
    {
        errors_.clear();
        warnings_.clear();
    }
    unsigned getState() const override
    {
        return (errors_.empty() ? 0 : STATE_ERRORS) | (warnings_.empty() ? 0 : STATE_WARNINGS);
    }
    void setErrors2(unsigned length, const intptr_t* value) override { errors_.assign(bounded(length, value).data()); }
    void setWarnings2(unsigned length, const intptr_t* value) override
    {
        warnings_.assign(bounded(length, value).data());
    }
    void setErrors(const intptr_t* value) override { errors_.assign(value); }
    void setWarnings(const intptr_t* value) override { warnings_.assign(value); }
    // The pointer refers to this object's own storage and holds only until the errors are set
    // again, init() is called or the status is disposed of.
    const intptr_t* getErrors() const override { return errors_.data(); }
    const intptr_t* getWarnings() const override { return warnings_.data(); }
    // The copy shares no strings with this status, thanks to Vector's copy constructor, and the
    // caller has to dispose of it separately.
    IStatus* clone() const override { return new Status(*this); }

private:
    // The length counts slots, not arguments. The added end mark makes assign stop there even if
    // the caller's slice has none; a length of 0 therefore clears the vector. The temporary lives
    // until assign has copied from it.
    static std::vector<intptr_t> bounded(unsigned length, const intptr_t* value)
    {
        std::vector<intptr_t> v(value, value + length);
        v.push_back(isc_arg_end);
        return v;
    }

    Vector errors_, warnings_;
};

// One column of a message. The lowest bit of type says that the field may be NULL, so the default
// is a nullable text of length 0. The two offsets mean nothing until Metadata's constructor works
// them out.
struct Field {
    unsigned type = SQL_TEXT + 1;
    int sub_type = 0;
    unsigned length = 0;
    int scale = 0;
    unsigned charset = 0;
    unsigned offset = 0;
    unsigned null_offset = 0;
};

// Where a field of the type begins in a message.
unsigned alignment(unsigned type)
{
    // The nullable bit is masked off, so that a type aligns alike with and without it.
    switch (type & ~1u) {
    case SQL_TEXT: return 1;
    case SQL_VARYING:
    // A varying string starts with a two-byte length, hence its alignment of 2.
    case SQL_SHORT: return 2;
    case SQL_DOUBLE:
    case SQL_INT64:
    case SQL_D_FLOAT: return 8;
    default: return 4;
    }
}

// Rounds up to the next multiple of a nonzero alignment: 5 to 4 gives 8, while 8 stays 8.
unsigned aligned(unsigned offset, unsigned to) { return (offset + to - 1) / to * to; }

class Metadata final : public IMessageMetadataImpl<Metadata, CheckStatusWrapper> {
public:
    // Lays the message out once, from the types and lengths given; nothing changes them later. A
    // varying field of length 5 followed by a four-byte integer gives offsets 0 and 12, NULL flags
    // at 8 and 16, and a message length of 18.
    explicit Metadata(std::vector<Field> fields) : fields_(std::move(fields))
    {
        unsigned offset = 0;
        for (Field& f : fields_) {
            offset = aligned(offset, alignment(f.type));
            f.offset = offset;
            // The declared length of a varying string leaves out its two-byte prefix, which needs
            // room as well.
            offset += f.length + ((f.type & ~1u) == SQL_VARYING ? 2 : 0);
            offset = aligned(offset, 2);
            f.null_offset = offset;
            offset += 2;
        }
        length_ = offset;
    }

    void addRef() override { ++references_; }
    // Returns a literal 0 after the deletion, since the counter is gone with the object.
    int release() override
    {
        if (--references_ != 0) return references_;
        delete this;
        return 0;
    }
    unsigned getCount(CheckStatusWrapper*) override { return static_cast<unsigned>(fields_.size()); }
    const char* getField(CheckStatusWrapper*, unsigned) override { return ""; }
    const char* getRelation(CheckStatusWrapper*, unsigned) override { return ""; }
    const char* getOwner(CheckStatusWrapper*, unsigned) override { return ""; }
    const char* getAlias(CheckStatusWrapper*, unsigned) override { return ""; }
    unsigned getType(CheckStatusWrapper*, unsigned i) override { return fields_.at(i).type; }
    FB_BOOLEAN isNullable(CheckStatusWrapper*, unsigned i) override { return fields_.at(i).type & 1u; }
    int getSubType(CheckStatusWrapper*, unsigned i) override { return fields_.at(i).sub_type; }
    unsigned getLength(CheckStatusWrapper*, unsigned i) override { return fields_.at(i).length; }
    int getScale(CheckStatusWrapper*, unsigned i) override { return fields_.at(i).scale; }
    unsigned getCharSet(CheckStatusWrapper*, unsigned i) override { return fields_.at(i).charset; }
    unsigned getOffset(CheckStatusWrapper*, unsigned i) override { return fields_.at(i).offset; }
    unsigned getNullOffset(CheckStatusWrapper*, unsigned i) override { return fields_.at(i).null_offset; }
    IMetadataBuilder* getBuilder(CheckStatusWrapper*) override { return nullptr; }
    unsigned getMessageLength(CheckStatusWrapper*) override { return length_; }
#if FB_API_VER >= 40
    // The largest value alignment() can return, so a buffer aligned to it suits any field.
    unsigned getAlignment(CheckStatusWrapper*) override { return 8; }
    unsigned getAlignedLength(CheckStatusWrapper*) override { return aligned(length_, 8); }
#endif

private:
    std::vector<Field> fields_;
    unsigned length_ = 0;
    // Counting starts at 1 for whoever created the object: one release() without any addRef()
    // destroys it.
    int references_ = 1;
};

class Builder final : public IMetadataBuilderImpl<Builder, CheckStatusWrapper> {
public:
    explicit Builder(unsigned count) : fields_(count) {}

    void addRef() override { ++references_; }
    int release() override
    {
        if (--references_ != 0) return references_;
        delete this;
        return 0;
    }
    void setType(CheckStatusWrapper*, unsigned i, unsigned type) override { fields_.at(i).type = type; }
    void setSubType(CheckStatusWrapper*, unsigned i, int sub_type) override { fields_.at(i).sub_type = sub_type; }
    void setLength(CheckStatusWrapper*, unsigned i, unsigned length) override { fields_.at(i).length = length; }
    void setCharSet(CheckStatusWrapper*, unsigned i, unsigned charset) override { fields_.at(i).charset = charset; }
    void setScale(CheckStatusWrapper*, unsigned i, int scale) override { fields_.at(i).scale = scale; }
    void truncate(CheckStatusWrapper*, unsigned count) override
    {
        // Only shortens the list; a count at or above the present size changes nothing.
        if (count < fields_.size()) fields_.resize(count);
    }
    void moveNameToIndex(CheckStatusWrapper*, const char*, unsigned) override {}
    // The fields after i move down by one, so indexes held for them change. The index must be that
    // of an existing field.
    void remove(CheckStatusWrapper*, unsigned i) override { fields_.erase(fields_.begin() + i); }
    unsigned addField(CheckStatusWrapper*) override
    {
        fields_.emplace_back();
        return static_cast<unsigned>(fields_.size() - 1);
    }
    // The metadata gets its own copy of the fields, so the builder can be altered or released
    // afterwards without affecting it. Types and lengths must be set before this call. The caller
    // owns the one reference.
    IMessageMetadata* getMetadata(CheckStatusWrapper*) override { return new Metadata(fields_); }
#if FB_API_VER >= 40
    void setField(CheckStatusWrapper*, unsigned, const char*) override {}
    void setRelation(CheckStatusWrapper*, unsigned, const char*) override {}
    void setOwner(CheckStatusWrapper*, unsigned, const char*) override {}
    void setAlias(CheckStatusWrapper*, unsigned, const char*) override {}
#endif

private:
    std::vector<Field> fields_;
    int references_ = 1;
};

// Only getStatus and getMetadataBuilder hand out working objects, each new and owned by the
// caller. The other getters return null, so nothing can be attached to a database through this
// master.
class Master final : public IMasterImpl<Master, CheckStatusWrapper> {
public:
    IStatus* getStatus() override { return new Status; }
    IProvider* getDispatcher() override { return nullptr; }
    IPluginManager* getPluginManager() override { return nullptr; }
    ITimerControl* getTimerControl() override { return nullptr; }
    IDtc* getDtc() override { return nullptr; }
    IAttachment* registerAttachment(IProvider*, IAttachment*) override { return nullptr; }
    ITransaction* registerTransaction(IAttachment*, ITransaction*) override { return nullptr; }
    IMetadataBuilder* getMetadataBuilder(CheckStatusWrapper*, unsigned count) override { return new Builder(count); }
    int serverMode(int) override { return 0; }
    IUtil* getUtilInterface() override { return nullptr; }
    IConfigManager* getConfigManager() override { return nullptr; }
    FB_BOOLEAN getProcessExiting() override { return FB_FALSE; }
};

}  // namespace

extern "C" {

void ISC_EXPORT isc_decode_date(const ISC_QUAD* q, void* t)
{
    // An ISC_QUAD is two 32-bit halves, read here as the date and the time of a timestamp.
    const auto* ts = reinterpret_cast<const ISC_TIMESTAMP*>(q);
    decode(&ts->timestamp_date, &ts->timestamp_time, t);
}

void ISC_EXPORT isc_decode_timestamp(const ISC_TIMESTAMP* ts, void* t)
{
    decode(&ts->timestamp_date, &ts->timestamp_time, t);
}

void ISC_EXPORT isc_decode_sql_date(const ISC_DATE* date, void* t) { decode(date, nullptr, t); }
void ISC_EXPORT isc_decode_sql_time(const ISC_TIME* time, void* t) { decode(nullptr, time, t); }

void ISC_EXPORT isc_encode_timestamp(const void* t, ISC_TIMESTAMP* ts)
{
    ts->timestamp_date = day_number(fields(t));
    ts->timestamp_time = time_of_day(fields(t));
}

void ISC_EXPORT isc_encode_date(const void* t, ISC_QUAD* q)
{
    isc_encode_timestamp(t, reinterpret_cast<ISC_TIMESTAMP*>(q));
}
void ISC_EXPORT isc_encode_sql_date(const void* t, ISC_DATE* date) { *date = day_number(fields(t)); }
void ISC_EXPORT isc_encode_sql_time(const void* t, ISC_TIME* time) { *time = time_of_day(fields(t)); }

// Writes one message per call and moves *vector past it, so a caller loops until it gets 0. For
// isc_random with the string "abc", the first call writes "abc" and leaves *vector at the end
// mark, and the second returns 0.
ISC_LONG ISC_EXPORT fb_interpret(ISC_SCHAR* buffer, unsigned size, const ISC_STATUS** vector)
{
    const ISC_STATUS* v = *vector;
    if (!v || size == 0) return 0;
    while (*v == isc_arg_gds && v[1] == 0) v += 2;  // a clean vector
    if (*v == isc_arg_end) return 0;
    std::string text;
    const ISC_STATUS kind = *v++;
    const ISC_STATUS code = *v++;
    if (kind == isc_arg_interpreted) {
        // For an interpreted argument the slot after the kind holds a pointer to finished text,
        // not a code.
        text = reinterpret_cast<const char*>(code);
    } else if (code == isc_random && *v == isc_arg_string) {
        text = reinterpret_cast<const char*>(v[1]);
    } else {
        text = "unknown ISC error " + std::to_string(code);
    }
    // The arguments of this code, up to the next code.
    while (*v != isc_arg_end && *v != isc_arg_gds && *v != isc_arg_interpreted && *v != isc_arg_warning)
        v += *v == isc_arg_cstring ? 3 : 2;
    *vector = v;
    // The text is cut to size - 1 characters and always terminated. The length is therefore taken
    // from the buffer, not from the text, which may be longer.
    std::snprintf(buffer, size, "%s", text.c_str());
    return static_cast<ISC_LONG>(std::strlen(buffer));
}

}  // extern "C"

namespace Firebird {
extern "C" IMaster* ISC_EXPORT fb_get_master_interface()
{
    // Built on the first call and shared by all later ones; callers do not own it and must not
    // delete it.
    static Master master;
    return &master;
}
}  // namespace Firebird
