#pragma once

#include "tags/cover_picture.h"
#include "tags/reader_values.h"
#include "tags/riff_chunks.h"

#include <QIODevice>
#include <QString>

// An ID3v2 tag kept in a chunk of a WAV or AIFF file ("id3 " or "ID3 "),
// read by the ID3v2 reader over the chunk's bytes.

bool IsId3Chunk(const RiffChunk& chunk);

// The tag's texts, into the values still empty.
void ReadId3Chunk(QIODevice& device, const RiffChunk& chunk, ReaderValues& values);
// The front picture of the first such chunk among the form's chunks.
bool ReadId3ChunkPicture(QIODevice& device, ChunkByteOrder order, CoverPicture& picture);

// The ID3 chunk's values come first; the form's own text chunks fill the rest.
void TakeMissingValues(ReaderValues& values, const ReaderValues& more);
// "5" and "5/12" give 5; anything else, or a number below 1, no track.
int TrackNumber(const QString& text);
