#include "heif.h"

#include <libheif/heif.h>

#include <QImage>

#include <memory>

namespace picture {

namespace {

template <auto free> struct Freer {
    template <typename T> void operator()(T* p) const { free(p); }
};
using Context = std::unique_ptr<heif_context, Freer<heif_context_free>>;
using Handle = std::unique_ptr<heif_image_handle, Freer<heif_image_handle_release>>;
using Image = std::unique_ptr<heif_image, Freer<heif_image_release>>;
using Options = std::unique_ptr<heif_decoding_options, Freer<heif_decoding_options_free>>;

bool ok(const heif_error& error) {
    return error.code == heif_error_Ok;
}

} // namespace

Decoded decodeHeif(std::span<const std::uint8_t> bytes) {
    // Registers the decoders built into libheif once; the helper ends without the matching deinit.
    static const bool initialised = ok(heif_init(nullptr));
    Decoded result;
    const Context context(initialised ? heif_context_alloc() : nullptr);
    if (!context)
        return result;
    // A phone's photo comes in dozens of tiles; two threads, as OpenCV's in the helper, rather
    // than a thread and its stack of the helper's bounded address space for each.
    heif_context_set_max_decoding_threads(context.get(), 2);
    heif_image_handle* handleOut = nullptr;
    if (!ok(heif_context_read_from_memory_without_copy(context.get(), bytes.data(), bytes.size(),
                                                       nullptr)) ||
        !ok(heif_context_get_primary_image_handle(context.get(), &handleOut)))
        return result;
    const Handle handle(handleOut);
    // The size the file claims, known before any tile is decoded.
    const int width = heif_image_handle_get_width(handle.get());
    const int height = heif_image_handle_get_height(handle.get());
    if (width < 1 || height < 1)
        return result;
    if (std::uint64_t(width) * std::uint64_t(height) > kMaxPixels) {
        result.status = DecodeStatus::TooManyPixels;
        return result;
    }

    // libheif turns and mirrors the picture by the file's irot and imir boxes unless told not to.
    // An EXIF orientation in a HEIF file only repeats them (phones write both) or is left over
    // from a converted JPEG; the format says to ignore it, and turning by it too would turn twice.
    // A sideways picture without the boxes is turned by the reader from its digits, as any other.
    const Options options(heif_decoding_options_alloc());
    if (!options)
        return result;
    options->ignore_transformations = 0;
    options->convert_hdr_to_8bit = 1;
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    heif_image* imageOut = nullptr;
    const heif_error decoded = heif_decode_image(
        handle.get(), &imageOut, heif_colorspace_RGB,
        alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get());
    const Image image(imageOut);
    if (!ok(decoded) || !image)
        return result;
    int stride = 0;
    const std::uint8_t* pixels =
        heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int w = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int h = heif_image_get_height(image.get(), heif_channel_interleaved);
    const int channels = alpha ? 4 : 3;
    if (pixels == nullptr || w < 1 || h < 1 || std::uint64_t(w) * std::uint64_t(h) > kMaxPixels ||
        heif_image_get_bits_per_pixel_range(image.get(), heif_channel_interleaved) != 8 ||
        std::int64_t(stride) < std::int64_t(w) * channels)
        return result;
    const QImage view(pixels, w, h, stride,
                      alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    result.grey = toGrey(view);
    result.status = DecodeStatus::Ok;
    return result;
}

} // namespace picture
