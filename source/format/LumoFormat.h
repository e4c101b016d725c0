// SPDX-License-Identifier: GPL-3.0-or-later
// Byte layout and identifiers of .lumo recordings. All multi-byte integers in a file are
// big-endian and unsigned.
#pragma once

#include <cstdint>

namespace lumo {

// Four-byte tags that start the parts of a file.
constexpr uint8_t kHeaderTag[4] = {'A', 'V', 'I', '0'};
constexpr uint8_t kSyncWord[4] = {0x00, 0x55, 0xAA, 0xFF};
constexpr uint8_t kCodecTag[4] = {'C', 'O', 'D', 'C'};
constexpr uint8_t kInfoTag[4] = {'I', 'N', 'F', 'O'};

// Header chunk: 18-byte head, then L payload bytes.
constexpr int kHeaderHeadSize = 18;
constexpr int kHeaderLengthOffset = 4;      // L, 32 bits
constexpr int kHeaderTimeOffset = 12;       // header time stamp, ms
constexpr int kHeaderStartTimeOffset = 18;  // recording start, Unix seconds
constexpr int kHeaderEndTimeOffset = 22;    // recording end, Unix seconds
constexpr int kHeaderIndexOffset = 26;      // indexOffset, 48 bits
constexpr int kFirstCodecEntryOffset = 32;
constexpr int kCodecEntrySize = 32;

// Codec entry fields (offsets inside the entry).
constexpr int kCodecMediaTypeOffset = 4;  // 0 main video, 2 content video
constexpr int kCodecIdOffset = 5;         // 16 bits
constexpr int kCodecSubStreamOffset = 7;  // for main video: 0 local, 1 remote

// Media element: 18-byte head, then N payload bytes.
constexpr int kElementHeadSize = 18;
constexpr int kElementTypeOffset = 4;       // 0 main video, 1 audio, 2 content video
constexpr int kElementTimeOffset = 6;       // ms
constexpr int kElementLengthOffset = 10;    // N, 32 bits
constexpr int kElementSubStreamOffset = 15; // for main video: 0 local, 1 remote

constexpr uint8_t kElementMainVideo = 0;
constexpr uint8_t kElementAudio = 1;
constexpr uint8_t kElementContentVideo = 2;

constexpr uint8_t kMediaMainVideo = 0;
constexpr uint8_t kMediaContentVideo = 2;

// Optional info block.
constexpr int kInfoBlockOffset = 416;
constexpr int kInfoBlockSize = 24;
constexpr int kInfoTotalsOffset = 424;  // four 32-bit totals: local, remote, content, audio x4

// Largest element payload taken as real: a picture longer than an uncompressed 4K one cannot
// come from the equipment, so a longer element is damage and is skipped unread.
constexpr uint32_t kMaxElementPayload = 16 * 1024 * 1024;

// Stream numbers.
constexpr int kStreamLocal = 0;
constexpr int kStreamRemote = 1;
constexpr int kStreamContent = 2;
constexpr int kStreamAudio = 3;
constexpr int kStreamCodecInfo = 4;

// Stream mask bits.
constexpr int kMaskLocal = 1;
constexpr int kMaskRemote = 2;
constexpr int kMaskContent = 4;

// Video codec identifiers.
constexpr uint16_t kCodecNone = 0;
constexpr uint16_t kCodecH261 = 51;
constexpr uint16_t kCodecH263 = 52;
constexpr uint16_t kCodecH263Alt = 53;
constexpr uint16_t kCodecH264 = 54;

// Threshold beyond which an early time stamp is taken as a wrapped counter.
constexpr uint32_t kPlaybackWrapThreshold = 0x0FFFFFFF;
constexpr uint32_t kConversionWrapThreshold = 0x7FFFFFFF;

}  // namespace lumo
