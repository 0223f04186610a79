/*
 * Copies the picture of a BGRx video sample into a QImage that owns its pixels, after checking
 * that the buffer really holds the frame its caps describe.
 */
#include "platform/mci/sample_image.h"

#include <gst/gst.h>
#include <gst/video/video.h>

QImage ImageFromSample(GstSample* sample) {
    GstVideoInfo info;
    GstCaps* caps = gst_sample_get_caps(sample);
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    if (caps == nullptr || buffer == nullptr || !gst_video_info_from_caps(&info, caps)) return {};
    const int width = GST_VIDEO_INFO_WIDTH(&info);
    const int height = GST_VIDEO_INFO_HEIGHT(&info);
    const int stride = GST_VIDEO_INFO_PLANE_STRIDE(&info, 0);
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_READ)) return {};
    QImage image;
    // Four bytes per pixel. For example, width 640 needs a stride of at least 2560, and with
    // height 480 the buffer must hold at least 1228800 bytes.
    if (width > 0 && height > 0 && stride >= width * 4 &&
        map.size >= static_cast<gsize>(stride) * static_cast<gsize>(height)) {
        // BGRx in memory is Qt's RGB32 on this little-endian platform.
        image = QImage(map.data, width, height, stride, QImage::Format_RGB32).copy();
    }
    gst_buffer_unmap(buffer, &map);
    return image;
}
