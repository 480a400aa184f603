/*
 * Computes SHA-256 either through Qt or with the x86 SHA instructions; both paths yield the same
 * 32 raw bytes. hash asks has_Accel which path to take, and the accelerated one is compiled only
 * for x86-64 under GCC or Clang. There hashAccel sets up the initial state, lets compress run over
 * the whole blocks of the input, then once more over a padded tail, and writes the state out
 * big-endian.
 */
#include "CTenroSha256.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TENRO_SHA_X86 1
#include <cpuid.h>
#include <immintrin.h>
#endif

QByteArray TTenroSha256::hash_Plain(QByteArrayView data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

#ifdef TENRO_SHA_X86
namespace {
// The 16-byte alignment is required: compress reads the constants with the aligned load, which
// faults on other addresses.
alignas(16) const quint32 K[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

bool cpuHasSha()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d))
        return false;
    const bool ssse3 = c & (1u << 9), sse41 = c & (1u << 19);
    // Leaf 7 is queried only once the processor reports that it exists; otherwise the registers
    // would hold unrelated data.
    if (__get_cpuid_max(0, nullptr) < 7)
        return false;
    __cpuid_count(7, 0, a, b, c, d);
    return ssse3 && sse41 && (b & (1u << 29));
}

// Hashes whole 64-byte blocks into state (a..h).
__attribute__((target("sha,sse4.1,ssse3"))) void compress(quint32 state[8], const uchar *p, size_t blocks)
{
    // Reverses the bytes inside each 32-bit word, because SHA-256 reads its message big-endian and
    // the load is little-endian.
    const __m128i swap = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
    // The instructions keep the state as (a, b, e, f) and (c, d, g, h).
    __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(state)), 0xB1);
    __m128i efgh = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(state + 4)), 0x1B);
    __m128i abef = _mm_alignr_epi8(abcd, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, abcd, 0xF0);
    for (; blocks > 0; --blocks, p += 64) {
        const __m128i abefIn = abef, cdghIn = cdgh;
        __m128i w[4];
        // Each pass does four rounds, so 16 passes make the 64. w is a ring of the last 16 message
        // words: at i = 4, w[0] holds words 0-3 and is replaced by words 16-19, and the unaligned
        // pick from w[2] and w[3] gives words 9-12.
        for (int i = 0; i < 16; ++i) {
            __m128i &m = w[i % 4];
            if (i < 4) {
                m = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * i)), swap);
            } else {
                // w[t] = w[t-16] + s0(w[t-15]) + w[t-7] + s1(w[t-2]), four at a time.
                const __m128i t = _mm_add_epi32(_mm_sha256msg1_epu32(m, w[(i + 1) % 4]),
                                                _mm_alignr_epi8(w[(i + 3) % 4], w[(i + 2) % 4], 4));
                m = _mm_sha256msg2_epu32(t, w[(i + 3) % 4]);
            }
            __m128i wk = _mm_add_epi32(m, _mm_load_si128(reinterpret_cast<const __m128i *>(K + 4 * i)));
            // Two rounds turn the old abef into the new cdgh, so the result goes into the other
            // variable; the second call swaps the roles back.
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, wk);
            wk = _mm_shuffle_epi32(wk, 0x0E);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, wk);
        }
        abef = _mm_add_epi32(abef, abefIn);
        cdgh = _mm_add_epi32(cdgh, cdghIn);
    }
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(state), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(state + 4), _mm_alignr_epi8(dchg, feba, 8));
}

QByteArray hashAccel(QByteArrayView data)
{
    quint32 st[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    const auto *p = reinterpret_cast<const uchar *>(data.data());
    const size_t n = size_t(data.size());
    compress(st, p, n / 64);
    // The tail, the end mark and the length in bits: one or two blocks.
    uchar tail[128] = {};
    const size_t rest = n % 64;
    // Skipped when nothing is left over, so that empty input with a null pointer never reaches
    // memcpy.
    if (rest > 0)
        std::memcpy(tail, p + n - rest, rest);
    tail[rest] = 0x80;
    // The mark takes one byte and the length eight: 55 leftover bytes just fill one block, 56 need
    // a second.
    const size_t len = rest < 56 ? 64 : 128;
    qToBigEndian<quint64>(quint64(n) * 8, tail + len - 8);
    compress(st, tail, len / 64);
    QByteArray out(32, Qt::Uninitialized);
    for (int i = 0; i < 8; ++i)
        qToBigEndian<quint32>(st[i], out.data() + 4 * i);
    return out;
}
} // namespace
#endif

bool TTenroSha256::has_Accel()
{
#ifdef TENRO_SHA_X86
    static const bool has = cpuHasSha();
    return has;
#else
    return false;
#endif
}

QByteArray TTenroSha256::hash(QByteArrayView data)
{
#ifdef TENRO_SHA_X86
    if (has_Accel())
        return hashAccel(data);
#endif
    return hash_Plain(data);
}
