// MD5 digests (RFC 1321): the streaming routines with their context record and the
// one-call digest.
#pragma once

#include "talvo/frame.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct md5_context {
    uint32_t state[4];  // chaining values A, B, C, D
    unsigned char* buffer;  // work buffer: bytes not yet taken into the state
    uint32_t size;  // bytes held at the start of the buffer
    uint32_t count;  // message bytes already taken into the state
} md5_context;

// The 16-byte digest of data[0..length) into digest; returns digest.
unsigned char* md5(const char* data, unsigned length, unsigned char* digest);
// A fresh context with a zero-filled work buffer of 1024 bytes, which the caller frees.
void md5_init(md5_context* ctx);
// Takes every whole 64-byte block of the buffer into the state; fewer than 64 bytes stay.
void md5_update(md5_context* ctx);
// Pads the held bytes and writes the digest of the whole message.
void md5_final(unsigned char* digest, md5_context* context);

#ifdef __cplusplus
}
#endif
