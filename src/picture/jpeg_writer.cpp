#include "picture/jpeg_writer.h"

#include <csetjmp>
#include <new>

#include <jpeglib.h>
#include <jerror.h>

namespace {

constexpr qsizetype FirstBlockBytes = 16384;

constexpr const char* NoMemoryReason = "Not enough memory for the picture";

// Everything one compression changes lives here, in the caller's frame, so
// nothing in the frame that calls setjmp changes before libjpeg jumps back.
struct JpegJob {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_destination_mgr destination{};
    std::jmp_buf jump;
    QByteArray bytes;  // written so far, then the free room libjpeg fills
    qsizetype maxBytes = 0;
    bool outOfRoom = false;  // the output could not grow: `message` is not libjpeg's
    char message[JMSG_LENGTH_MAX] = {};
};

template <typename Info>
JpegJob& JobOf(Info info) {
    return *static_cast<JpegJob*>(info->client_data);
}

// libjpeg ends the process on errors unless the error handler jumps back.
[[noreturn]] void JumpBack(j_common_ptr info) {
    JpegJob& job = JobOf(info);
    job.errors.format_message(info, job.message);
    std::longjmp(job.jump, 1);
}

// Doubles the output (a full buffer: all of it is written) and hands libjpeg
// the new room; false when it may not or cannot grow.
bool Grow(JpegJob& job) {
    const qsizetype used = job.bytes.size();
    if (used >= job.maxBytes) return false;
    const qsizetype doubled = used > job.maxBytes / 2 ? job.maxBytes : used * 2;
    const qsizetype wanted = qMin(job.maxBytes, qMax(FirstBlockBytes, doubled));
    try {
        job.bytes.resize(wanted);
    } catch (const std::bad_alloc&) {
        return false;
    }
    job.destination.next_output_byte = reinterpret_cast<JOCTET*>(job.bytes.data()) + used;
    job.destination.free_in_buffer = static_cast<size_t>(wanted - used);
    return true;
}

// Called when the room is used up; the error jumps out of libjpeg from here.
void GrowOrFail(j_compress_ptr info) {
    JpegJob& job = JobOf(info);
    if (Grow(job)) return;
    job.outOfRoom = true;
    ERREXIT(info, JERR_OUT_OF_MEMORY);
}

void StartDestination(j_compress_ptr info) { GrowOrFail(info); }

boolean EmptyDestination(j_compress_ptr info) {
    GrowOrFail(info);
    return TRUE;
}

void EndDestination(j_compress_ptr info) {
    JpegJob& job = JobOf(info);
    job.bytes.resize(job.bytes.size() - static_cast<qsizetype>(job.destination.free_in_buffer));
}

// No local of this frame changes after setjmp; all state is in `job`.
bool Compress(JpegJob& job, const uchar* rgb, qsizetype bytesPerLine, int width, int height, int quality) {
    job.info.err = jpeg_std_error(&job.errors);
    job.errors.error_exit = JumpBack;
    job.info.client_data = &job;
    if (setjmp(job.jump)) {
        jpeg_destroy_compress(&job.info);
        return false;
    }
    jpeg_create_compress(&job.info);
    job.destination.init_destination = StartDestination;
    job.destination.empty_output_buffer = EmptyDestination;
    job.destination.term_destination = EndDestination;
    job.info.dest = &job.destination;
    job.info.image_width = static_cast<JDIMENSION>(width);
    job.info.image_height = static_cast<JDIMENSION>(height);
    job.info.input_components = 3;
    job.info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&job.info);
    jpeg_set_quality(&job.info, quality, TRUE);
    jpeg_start_compress(&job.info, TRUE);
    while (job.info.next_scanline < job.info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb + job.info.next_scanline * bytesPerLine);
        jpeg_write_scanlines(&job.info, &row, 1);
    }
    jpeg_finish_compress(&job.info);
    jpeg_destroy_compress(&job.info);
    return true;
}

}  // namespace

bool EncodeJpeg(const QImage& image, int quality, QByteArray* jpeg, QString* reason, qsizetype maxBytes) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull()) {
        if (reason) *reason = QString::fromLatin1(NoMemoryReason);
        return false;
    }
    JpegJob job;
    job.maxBytes = maxBytes;
    if (!Compress(job, rgb.constBits(), rgb.bytesPerLine(), rgb.width(), rgb.height(), quality)) {
        if (reason) *reason = job.outOfRoom ? QString::fromLatin1(NoMemoryReason) : QString::fromLocal8Bit(job.message);
        return false;
    }
    *jpeg = std::move(job.bytes);
    return true;
}
