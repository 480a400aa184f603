#pragma once
#include <QByteArray>

// The sound of a RIFF WAVE file held in memory: integer PCM, 8 or 16 bits, one or two channels.
// Everything is checked against the bytes that are really there before it is used.
struct TWaveData
{
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray pcm; // whole sample frames only

    // Reads wave; false (and this left as it was) for anything but a playable PCM WAVE.
    bool parse(const QByteArray &wave);
    // A WAVE file of 16-bit PCM, for sounds made by the program itself.
    static QByteArray make16(const QByteArray &pcm, int sampleRate, int channels);
};
