#pragma once

#include <QImage>

typedef struct _GstSample GstSample;

// The picture of a video sample that an appsink gave in BGRx; a null image when the sample has no
// usable caps or buffer, or its buffer is smaller than its frame.
QImage ImageFromSample(GstSample* sample);
