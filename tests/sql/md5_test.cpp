/*
 * Checks the MD5 digests that SQL returns as lowercase hex, for inputs from the empty text to 3000
 * bytes.
 */
#include "db.h"

#include <gtest/gtest.h>

using sqltest::expect_null;
using sqltest::expect_values;

TEST(SqlMd5, RfcSuiteAndBytes)
{
    // The digest follows the encoding: ä is the bytes C3 A4 in UTF-8 but the single byte E4 after
    // the cast, hence two different results. The inputs of 62, 80 and 3000 bytes need more than
    // one 64-byte block.
    expect_values({
        {"F_ENCRYPTMD5('')", "d41d8cd98f00b204e9800998ecf8427e"},
        {"F_ENCRYPTMD5('a')", "0cc175b9c0f1b6a831c399e269772661"},
        {"F_ENCRYPTMD5('abc')", "900150983cd24fb0d6963f7d28e17f72"},
        {"F_ENCRYPTMD5('message digest')", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"F_ENCRYPTMD5('abcdefghijklmnopqrstuvwxyz')", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"F_ENCRYPTMD5('ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789')",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"F_ENCRYPTMD5('12345678901234567890123456789012345678901234567890123456789012345678901234567890')",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // the bytes as they arrive: UTF-8 in this database
        {"F_ENCRYPTMD5('\xc3\xa4')", "8419b71c87a225a2c70b50486fbee545"},
        {"F_ENCRYPTMD5(CAST('\xc3\xa4' AS VARCHAR(10) CHARACTER SET ISO8859_1))", "c15bcc5577f9fade4b4a3256190a59b0"},
        {"F_ENCRYPTMD5(LPAD('', 3000, 'a'))", "6ca003d00c9bb4569a4a27d751db7a89"},
    });
    // NULL is not treated as the empty text, which has a digest of its own.
    expect_null({"F_ENCRYPTMD5(NULL)"});
}
