/*
 * Prepares GStreamer once for the media layer and supplies the pieces each pipeline needs.
 * EnsureGstInitialized runs gst_init a single time, checks that playbin exists and ranks fluiddec
 * above other MIDI decoders. MakeAudioSink decides once per process, from an environment variable
 * or a probe of the automatic sink, whether to hand out real outputs or clock-paced fake sinks.
 * GeneralMidiSoundFont looks for a General MIDI sound font on first use. Every result is kept in a
 * function static, so later changes to the environment or the files are not seen.
 */
#include "platform/mci/gst_environment.h"

#include <gst/gst.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace {

// True only when the variable is exactly "fake". When it is unset or holds any other value, even
// "Fake", the device probe decides.
bool UseFakeAudioFromEnvironment() {
    const char* value = std::getenv("TAVRIN_AUDIO_SINK");
    return value != nullptr && std::strcmp(value, "fake") == 0;
}

// True when the automatic sink finds a real output. Without a device it may pick a fake sink of
// its own, which does not keep to the clock, so that case counts as no device too.
bool ProbeAudioDevice() {
    GstElement* sink = gst_element_factory_make("autoaudiosink", nullptr);
    if (sink == nullptr) return false;
    // Takes over the floating reference, so the single unref at the end frees the element.
    gst_object_ref_sink(sink);
    // Going to READY opens the output, so a failure here means there is no usable device.
    bool real = gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE;
    if (real && GST_IS_BIN(sink)) {
        GstIterator* children = gst_bin_iterate_elements(GST_BIN(sink));
        GValue item = G_VALUE_INIT;
        // Every child is checked, and one fake sink among them marks the whole automatic sink as
        // not real.
        while (gst_iterator_next(children, &item) == GST_ITERATOR_OK) {
            GstElement* child = GST_ELEMENT(g_value_get_object(&item));
            GstElementFactory* factory = gst_element_get_factory(child);
            const char* name =
                factory != nullptr ? gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory)) : "";
            if (std::strcmp(name, "fakesink") == 0 || std::strcmp(name, "fakeaudiosink") == 0) real = false;
            // Releases the child held by item before the next step reuses it.
            g_value_reset(&item);
        }
        g_value_unset(&item);
        gst_iterator_free(children);
    }
    // Back to NULL closes the device again before the element is freed.
    gst_element_set_state(sink, GST_STATE_NULL);
    gst_object_unref(sink);
    return real;
}

GstElement* MakeFakeSink() {
    GstElement* sink = gst_element_factory_make("fakesink", nullptr);
    // With sync set, the fake sink takes buffers at the clock's pace. Playback therefore still
    // lasts as long as the file, and end-of-stream comes on time.
    if (sink != nullptr) g_object_set(sink, "sync", TRUE, nullptr);
    return sink;
}

void PreferFluidsynthForMidi() {
    GstElementFactory* fluid = gst_element_factory_find("fluiddec");
    if (fluid == nullptr) return;
    // Other MIDI decoders need instrument sets the suite does not install.
    if (GstElementFactory* wildmidi = gst_element_factory_find("wildmididec")) {
        gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(wildmidi), GST_RANK_NONE);
        gst_object_unref(wildmidi);
    }
    // Raised only when below primary, so a higher rank set elsewhere is kept.
    if (gst_plugin_feature_get_rank(GST_PLUGIN_FEATURE(fluid)) < GST_RANK_PRIMARY) {
        gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(fluid), GST_RANK_PRIMARY);
    }
    gst_object_unref(fluid);
}

}  // namespace

bool EnsureGstInitialized() {
    // C++ runs this lambda once, even when several threads make the first call together. A failure
    // is remembered and never retried.
    static const bool ok = [] {
        GError* error = nullptr;
        if (!gst_init_check(nullptr, nullptr, &error)) {
            if (error != nullptr) g_error_free(error);
            return false;
        }
        // Without playbin no device can open, so that counts as failure even though gst_init
        // succeeded.
        GstElementFactory* playbin = gst_element_factory_find("playbin");
        if (playbin == nullptr) return false;
        gst_object_unref(playbin);
        PreferFluidsynthForMidi();
        return true;
    }();
    return ok;
}

GstElement* MakeAudioSink() {
    // The probe opens and closes a device only on the first call. Every later sink follows that
    // same decision.
    static const bool fake = UseFakeAudioFromEnvironment() || !ProbeAudioDevice();
    if (fake) return MakeFakeSink();
    GstElement* sink = gst_element_factory_make("autoaudiosink", nullptr);
    // Falls back to a fake sink when autoaudiosink cannot be made.
    return sink != nullptr ? sink : MakeFakeSink();
}

const std::string& GeneralMidiSoundFont() {
    // The first existing regular file among the candidates wins. When none exists, the empty
    // string is kept for the whole process.
    static const std::string path = [] {
        const char* candidates[] = {
            "/usr/share/sounds/sf2/FluidR3_GM.sf2",
            "/usr/share/sounds/sf2/default-GM.sf2",
            "/usr/share/soundfonts/FluidR3_GM.sf2",
            "/usr/share/soundfonts/default.sf2",
        };
        for (const char* candidate : candidates) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec)) return std::string(candidate);
        }
        return std::string();
    }();
    return path;
}
