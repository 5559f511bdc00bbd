#!/usr/bin/env python3
# Known answers for the file cipher, from Python's hashlib/hmac (independent of OpenSSL's use in
# the program). An enciphered empty file is salt + verifier + code, which PBKDF2 and HMAC alone fix.
# Regenerate: python3 tests/data/cipher/make_vectors.py > tests/data/cipher/vectors.txt
import hashlib
import hmac

cases = [
    (b"qwertyuiop", bytes(range(8))),
    (b"", bytes.fromhex("f0e1d2c3b4a59687")),
    (b"x" * 31, bytes.fromhex("0011223344556677")),
    (b"The quick brown fox jumps over.!", bytes.fromhex("a1a2a3a4a5a6a7a8a9aaabac")),
    (b"y" * 47, bytes(range(100, 112))),
    (b"0123456789abcdef0123456789abcdef0123456789abcdef", bytes(range(200, 216))),
    (bytes(range(1, 129)), bytes(16)),
]

print("# passphrase-hex salt-hex enciphered-empty-file-hex")
print("# made by: python3 tests/data/cipher/make_vectors.py > tests/data/cipher/vectors.txt")
for phrase, salt in cases:
    key_len = 16 if len(phrase) < 32 else 24 if len(phrase) < 48 else 32
    assert len(salt) == key_len // 2
    derived = hashlib.pbkdf2_hmac("sha1", phrase, salt, 1000, 2 * key_len + 2)
    code = hmac.new(derived[key_len:2 * key_len], b"", hashlib.sha1).digest()[:10]
    print(phrase.hex() or "-", salt.hex(), (salt + derived[2 * key_len:] + code).hex())
