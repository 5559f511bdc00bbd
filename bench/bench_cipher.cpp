// The file cipher on 256 MiB, beside the same bytes through bare OpenSSL AES-128-CTR and
// HMAC-SHA1 in the same run. "peak_rss_MiB" is the process's peak resident size after the
// benchmark: it stays far below the data size when memory is flat in the file size.

#include "files/AesLib.h"
#include "files/FileCipher.h"

#include <QBuffer>
#include <QIODevice>
#include <QTemporaryFile>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstring>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr qint64 kDataSize = qint64(256) << 20;
constexpr qint64 kChunk = 262144;

// Reads as a file of `size` bytes would, without holding them; an optional prefix comes first.
class PatternSource : public QIODevice
{
public:
    explicit PatternSource(qint64 size, QByteArray prefix = {})
        : m_size(size + prefix.size())
        , m_prefix(std::move(prefix))
        , m_block(kChunk)
    {
        for (std::size_t i = 0; i < m_block.size(); ++i)
            m_block[i] = char(i * 131 + 7);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    [[nodiscard]] qint64 total() const { return m_size; }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        if (m_done < m_prefix.size()) {
            const qint64 n = std::min(max, m_prefix.size() - m_done);
            std::memcpy(data, m_prefix.constData() + m_done, size_t(n));
            m_done += n;
            return n;
        }
        const qint64 n = std::min({max, m_size - m_done, qint64(m_block.size())});
        std::memcpy(data, m_block.data(), size_t(n));
        m_done += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 m_size;
    QByteArray m_prefix;
    qint64 m_done = 0;
    std::vector<char> m_block;
};

// Takes everything and keeps nothing.
class NullSink : public QIODevice
{
public:
    NullSink() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override { return length; }
};

void reportPeakMemory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = double(usage.ru_maxrss) / 1024.0;
    state.SetBytesProcessed(state.iterations() * kDataSize);
}

void BM_EncryptStream(benchmark::State& state)
{
    for (auto _ : state) {
        PatternSource source(kDataSize);
        NullSink sink;
        TEncryption cipher(EditionPassPhrase(), TCrypt::kDefaultBufferSize);
        if (!cipher.EncryptStream(source, sink))
            state.SkipWithError("EncryptStream failed");
    }
    reportPeakMemory(state);
}

// Deciphers 256 MiB that follow a genuine salt and verifier. The data is not a genuine
// ciphertext, so the code does not match at the end, but every byte is processed as in a real run.
void BM_DecryptStream(benchmark::State& state)
{
    QByteArray header;
    {
        PatternSource empty(0);
        QBuffer target(&header);
        target.open(QIODevice::WriteOnly);
        TEncryption cipher(EditionPassPhrase(), TCrypt::kDefaultBufferSize);
        if (!cipher.EncryptStream(empty, target)) {
            state.SkipWithError("could not make a header");
            return;
        }
        header.chop(TCrypt::kCodeLength);
    }
    for (auto _ : state) {
        PatternSource source(kDataSize + TCrypt::kCodeLength, header);
        NullSink sink;
        TEncryption cipher(EditionPassPhrase(), TCrypt::kDefaultBufferSize);
        if (cipher.DecryptStream(source, &sink, source.total()) || cipher.status() != TCrypt::Status::Damaged)
            state.SkipWithError("DecryptStream did not run through");
    }
    reportPeakMemory(state);
}

// The whole path from an enciphered file on disk (page cache), as the program reads its files.
void BM_DecryptFile(benchmark::State& state)
{
    // One enciphered 256 MiB file, written in chunks like any other.
    QTemporaryFile file;
    {
        PatternSource source(kDataSize);
        TEncryption cipher(EditionPassPhrase(), TCrypt::kDefaultBufferSize);
        if (!file.open() || !cipher.EncryptStream(source, file) || !file.flush()) {
            state.SkipWithError("could not make the enciphered file");
            return;
        }
    }
    for (auto _ : state) {
        file.seek(0);
        NullSink sink;
        TEncryption cipher(EditionPassPhrase(), TCrypt::kDefaultBufferSize);
        if (!cipher.DecryptStream(file, &sink, file.size()))
            state.SkipWithError("DecryptStream failed");
    }
    reportPeakMemory(state);
}

// The same work with nothing of ours around it: AES-128 in OpenSSL's own counter mode (the
// fastest form of the key stream) and HMAC-SHA1, in chunks of the same size.
void BM_BareOpenSsl(benchmark::State& state)
{
    std::vector<unsigned char> buffer(kChunk);
    std::vector<char> block(kChunk);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = char(i * 131 + 7);
    const unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const unsigned char iv[16] = {1};
    char digest[] = "SHA1";
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                 OSSL_PARAM_construct_end()};
    EVP_MAC* mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    for (auto _ : state) {
        EVP_CIPHER_CTX* aes = EVP_CIPHER_CTX_new();
        EVP_MAC_CTX* hmac = EVP_MAC_CTX_new(mac);
        EVP_EncryptInit_ex(aes, EVP_aes_128_ctr(), nullptr, key, iv);
        EVP_MAC_init(hmac, key, sizeof key, params);
        int outLength = 0;
        for (qint64 done = 0; done < kDataSize; done += kChunk) {
            std::memcpy(buffer.data(), block.data(), buffer.size());
            EVP_EncryptUpdate(aes, buffer.data(), &outLength, buffer.data(), int(buffer.size()));
            EVP_MAC_update(hmac, buffer.data(), buffer.size());
        }
        unsigned char code[EVP_MAX_MD_SIZE];
        size_t codeLength = 0;
        EVP_MAC_final(hmac, code, &codeLength, sizeof code);
        benchmark::DoNotOptimize(code);
        EVP_MAC_CTX_free(hmac);
        EVP_CIPHER_CTX_free(aes);
    }
    EVP_MAC_free(mac);
    reportPeakMemory(state);
}

} // namespace

BENCHMARK(BM_BareOpenSsl)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_EncryptStream)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_DecryptStream)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_DecryptFile)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

BENCHMARK_MAIN();
