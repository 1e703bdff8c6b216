// UUIDs (RFC 4122): the record, random (version 4) and time-based (version 1)
// generation with its clock and node sources, the 36-character text form and the
// 22-character compressed form (src/uuid/: clock, random, system, text and their
// helpers, src/uuid/generator.h).
#pragma once

#include "talvo/frame.h"

#include <stdint.h>
#include <time.h>

#ifdef __cplusplus
extern "C" {
#endif

// The fields of a UUID in the processor's byte order.
typedef struct uuid_record {
    uint32_t time_low;
    uint16_t time_mid;
    uint16_t time_hi_and_version;  // top four bits: the version
    uint8_t clock_seq_hi_and_reserved;  // top two bits: the variant, 1 then 0
    uint8_t clock_seq_low;
    uint8_t node[6];
} uuid_record;

// Generation. UUID time counts 100-nanosecond intervals since 1582-10-15 00:00 UTC.
uint64_t* get_system_time(uint64_t* t);
void get_random_info(unsigned char seed[16]);
int get_mac_address(unsigned char mac[6]);
void get_ieee_node_identifier(unsigned char node[6], int random_node);
int uuid_create_v4(uuid_record* u);
int uuid_create_v1(uuid_record* u, int random_node);

// Text forms: out holds at least 23 bytes (compressed) or 37 bytes (text form).
char* _uuid_to_uuid(const uuid_record* u, char* out);
uuid_record* uuid_to__uuid(const char* s, uuid_record* u);
int sq_to_int(int c);
char* _uuid_to_guid(const uuid_record* u, char* out);
uuid_record* guid_to__uuid(const char* s, uuid_record* u);
int check_uuid(const char* s);
int check_uuidcompr(const char* s);
// The time of a version 1 UUID as local time, in a malloc block the caller frees;
// NULL when the time cannot be converted.
struct tm* get__uuid_timestamp(const uuid_record* u);

#ifdef __cplusplus
}
#endif
