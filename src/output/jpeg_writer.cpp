/*
 * Compresses an image to JPEG in memory with libjpeg. EncodeJpeg converts the picture to packed
 * RGB and hands plain pointers to Compress, which feeds libjpeg row by row. A libjpeg error leaves
 * through JumpBack, which writes the message into the caller's JpegErrorManager and jumps to the
 * setjmp in Compress.
 */
#include "output/jpeg_writer.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// libjpeg ends the process on errors unless the error handler jumps back.
struct JpegErrorManager {
    // Must stay the first member: JumpBack casts libjpeg's pointer to it back to the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpBack(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrorManager*>(info->err);
    errors->manager.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Only plain data lives between setjmp and longjmp. Returns the libjpeg
// buffer (to be freed) or null with `errors.message` set.
unsigned char* Compress(const uchar* rgb, qsizetype bytesPerLine, int width, int height, int quality,
                        unsigned long* size, JpegErrorManager& errors) {
    jpeg_compress_struct info;
    unsigned char* buffer = nullptr;
    info.err = jpeg_std_error(&errors.manager);
    // Set after jpeg_std_error, which fills in the handler that ends the process.
    errors.manager.error_exit = JumpBack;
    // The jump target has to be set before jpeg_create_compress, as that call can already report
    // an error.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return nullptr;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs in_color_space set, and comes before jpeg_set_quality because it puts in default
    // tables of its own.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // QImage pads rows to four bytes: a row 5 pixels wide has 15 bytes of colour but takes 16,
        // so row 2 starts at byte 32.
        JSAMPROW row = const_cast<JSAMPROW>(rgb + info.next_scanline * bytesPerLine);
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Writes out the rest of the data and sets the final `buffer` and `size`.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return buffer;
}

}  // namespace

bool EncodeJpeg(const QImage& image, int quality, QByteArray* jpeg, QString* reason) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull()) {
        if (reason) *reason = QStringLiteral("Not enough memory for the picture");
        return false;
    }
    JpegErrorManager errors;
    unsigned long size = 0;
    unsigned char* buffer = Compress(rgb.constBits(), rgb.bytesPerLine(), rgb.width(), rgb.height(), quality, &size, errors);
    if (!buffer) {
        if (reason) *reason = QString::fromLocal8Bit(errors.message);
        return false;
    }
    *jpeg = QByteArray(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return true;
}
