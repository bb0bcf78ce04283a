// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/passwordhash.h"

#include <QByteArray>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <optional>
#include <stdexcept>

namespace kalventor::app {

namespace {

// Makes and checks PBKDF2-HMAC-SHA256 password hashes, stored as four fields joined by '$':
// scheme, iteration count, base-64 salt and base-64 hash. create draws a 16-byte salt from
// OpenSSL's RAND_bytes, hashes the password and formats the text. matches parses the stored text,
// hashes the password again with the stored salt and count, and compares the two results in
// constant time. parse rejects a wrong field count or scheme, a count outside 1..maxIterations,
// bad base 64, or a hash that is not hashBytes long. matches returns false for these cases; a
// failure inside OpenSSL still throws.
QString scheme() {
    return QStringLiteral("pbkdf2-sha256");
}

struct Parts {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

QByteArray pbkdf2(const QString& password, const QByteArray& salt, int iterations, int length) {
    const QByteArray secret = password.toUtf8();
    // The buffer is sized to length and filled with zeros; OpenSSL writes exactly length bytes
    // into it.
    QByteArray out(length, '\0');
    if (PKCS5_PBKDF2_HMAC(secret.constData(), static_cast<int>(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), length,
                          reinterpret_cast<unsigned char*>(out.data())) != 1) {
        // Failing throws, so a caller never gets back the zero-filled buffer as a hash.
        throw std::runtime_error("PBKDF2 failed");
    }
    return out;
}

std::optional<QByteArray> strictBase64(const QString& text) {
    const auto decoded = QByteArray::fromBase64Encoding(
        text.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    // A field that decodes to no bytes counts as invalid, just like a decoding error.
    if (!decoded || decoded.decoded.isEmpty()) {
        return std::nullopt;
    }
    return decoded.decoded;
}

std::optional<Parts> parse(const QString& stored) {
    // A well-formed text splits into exactly four fields; an extra '$' anywhere gives five, and
    // the text is rejected.
    const QStringList fields = stored.split(u'$');
    if (fields.size() != 4 || fields.at(0) != scheme()) {
        return std::nullopt;
    }
    bool isNumber = false;
    const int iterations = fields.at(1).toInt(&isNumber);
    if (!isNumber || iterations < 1 || iterations > PasswordHash::maxIterations) {
        return std::nullopt;
    }
    const auto salt = strictBase64(fields.at(2));
    const auto hash = strictBase64(fields.at(3));
    // The salt only has to be non-empty. The hash must be exactly hashBytes long, so the
    // constant-time compare in matches reads within both buffers.
    if (!salt || !hash || hash->size() != PasswordHash::hashBytes) {
        return std::nullopt;
    }
    return Parts{iterations, *salt, *hash};
}

} // namespace

QString PasswordHash::create(const QString& password, int iterations) {
    QByteArray salt(saltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), saltBytes) != 1) {
        throw std::runtime_error("no random salt");
    }
    const QByteArray hash = pbkdf2(password, salt, iterations, hashBytes);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(scheme())
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool PasswordHash::matches(const QString& stored, const QString& password) {
    const auto parts = parse(stored);
    if (!parts) {
        return false;
    }
    const QByteArray hash = pbkdf2(password, parts->salt, parts->iterations, hashBytes);
    // CRYPTO_memcmp takes the same time wherever the first differing byte is.
    return CRYPTO_memcmp(hash.constData(), parts->hash.constData(), hashBytes) == 0;
}

bool PasswordHash::looksLikeHash(const QString& stored) {
    // This checks only the prefix: "pbkdf2-sha256$x" passes here but fails isValid.
    return stored.startsWith(scheme() + u'$');
}

bool PasswordHash::isValid(const QString& stored) {
    return parse(stored).has_value();
}

} // namespace kalventor::app
