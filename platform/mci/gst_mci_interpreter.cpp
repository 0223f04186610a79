/*
 * Parses media command strings and runs them against GstMediaDevice objects kept in devices_ under
 * their lower-cased alias. SendString parses the text with ParseMciCommand. Dispatch then checks
 * the verb, handles open and the "all" forms itself, looks up the alias and hands the remaining
 * arguments to one method per verb. Each method reads its keywords through MciArgumentReader,
 * collecting the common wait and notify flags, before it touches the device. A successful command
 * with notify posts a success notification to the caller's window, except play, whose device posts
 * it when playback ends. CurrentMciInterpreter hands out one process-wide instance unless
 * SetMciInterpreter has installed another.
 */
#include "platform/mci/gst_mci_interpreter.h"

#include <QCoreApplication>
#include <filesystem>
#include <set>

#include "platform/gdi/device_context.h"
#include "platform/gdi/raster_ops.h"
#include "platform/mci/gst_media_device.h"
#include "platform/mci/mci_errors.h"
#include "platform/mci/mci_notify.h"
#include "platform/mci/mci_video_widget.h"

namespace {

// The verb is checked before the alias. An unknown verb on an unknown alias therefore reports an
// unrecognized command, not an invalid device name.
const std::set<std::string>& KnownVerbs() {
    static const std::set<std::string> verbs = {"open", "close",  "play",     "stop",    "pause",  "resume",
                                                "seek", "status", "setvideo", "realize", "window", "update"};
    return verbs;
}

// Consumes "wait" or "notify" when keyword is one of them.
bool TakeCommonFlag(const std::string& keyword, auto& flags) {
    // Flags are only ever set, so naming one twice is accepted.
    if (keyword == "wait") {
        flags.wait = true;
        return true;
    }
    if (keyword == "notify") {
        flags.notify = true;
        return true;
    }
    return false;
}

// Reads the rest of a command that takes nothing but the common flags.
int ReadOnlyCommonFlags(MciArgumentReader& reader, auto& flags) {
    // Fails at the first keyword that is not a common flag. Flags read before it stay set even
    // though the command fails.
    while (!reader.AtEnd()) {
        if (!TakeCommonFlag(reader.TakeKeyword(), flags)) return mci_error::kUnrecognizedKeyword;
    }
    return mci_error::kNone;
}

// A file named as written, or with Windows separators turned into ours when only that exists.
std::optional<std::filesystem::path> FindMediaFile(const std::string& name, int& error) {
    // With ec, filesystem errors do not throw. A check that fails simply reads as false.
    std::error_code ec;
    std::filesystem::path path(name);
    // The slash form is tried only when the name as written does not exist. For example,
    // "media\clip.avi" becomes "media/clip.avi".
    if (!std::filesystem::exists(path, ec) && name.find('\\') != std::string::npos) {
        std::string slashed = name;
        for (char& c : slashed) {
            if (c == '\\') c = '/';
        }
        path = slashed;
    }
    // A directory or any other non-regular entry counts as a missing file.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = mci_error::kFileNotFound;
        return std::nullopt;
    }
    // An empty file, or one whose size cannot be read, is an invalid file rather than a missing
    // one.
    if (std::filesystem::file_size(path, ec) == 0 || ec) {
        error = mci_error::kInvalidFile;
        return std::nullopt;
    }
    // Resolved against the current directory at the time of the open.
    return std::filesystem::absolute(path, ec);
}

// Holds the interpreter installed by SetMciInterpreter. While it is set, it takes priority over
// the built-in one.
MciInterpreter*& Override() {
    static MciInterpreter* interpreter = nullptr;
    return interpreter;
}

// Points at the built-in instance once it exists, so the post routine can reach it. Its destructor
// clears this again.
GstMciInterpreter*& DefaultInstance() {
    static GstMciInterpreter* interpreter = nullptr;
    return interpreter;
}

// Video windows must go while the application still exists.
void CloseAllBeforeApplicationEnds() {
    if (GstMciInterpreter* interpreter = DefaultInstance()) interpreter->CloseAll();
}

}  // namespace

MciInterpreter& CurrentMciInterpreter() {
    // An installed override is returned without ever creating the built-in instance.
    if (MciInterpreter* replaced = Override()) return *replaced;
    static GstMciInterpreter interpreter;
    if (DefaultInstance() == nullptr) {
        DefaultInstance() = &interpreter;
        // The post routine is registered only if an application exists at the first call. Qt runs
        // it while the application object is destroyed, which comes before the static
        // interpreter's own destruction at exit.
        if (QCoreApplication::instance() != nullptr) qAddPostRoutine(&CloseAllBeforeApplicationEnds);
    }
    return interpreter;
}

MciInterpreter* SetMciInterpreter(MciInterpreter* interpreter) {
    // Returns the previous override, so a caller can restore it. Passing nullptr goes back to the
    // built-in interpreter.
    return std::exchange(Override(), interpreter);
}

GstMciInterpreter::GstMciInterpreter() = default;

GstMciInterpreter::~GstMciInterpreter() {
    CloseAll();
    // Cleared so that a post routine running after this destruction finds nothing to close.
    if (DefaultInstance() == this) DefaultInstance() = nullptr;
}

void GstMciInterpreter::CloseAll() {
    // Each waiting notify ends as aborted before clear() destroys the devices together with their
    // pipelines and windows.
    for (auto& [key, device] : devices_) device->EndPendingNotify(kMciNotifyAborted);
    devices_.clear();
}

int GstMciInterpreter::SendString(std::string_view text, std::string& returnText, WindowHandle notifyWindow) {
    // Cleared first, so every failure leaves the caller an empty answer.
    returnText.clear();
    int error = mci_error::kNone;
    const std::optional<MciCommand> command = ParseMciCommand(text, error);
    if (!command) return error;
    std::string answer;
    error = Dispatch(*command, answer, notifyWindow);
    if (error == mci_error::kNone) {
        // The answer must be shorter than kMciReturnTextSize. One that reaches that size fails the
        // command with a parameter overflow and leaves returnText empty.
        if (answer.size() >= kMciReturnTextSize) return mci_error::kParamOverflow;
        returnText = std::move(answer);
    }
    return error;
}

int GstMciInterpreter::Dispatch(const MciCommand& command, std::string& answer, WindowHandle notifyWindow) {
    if (!KnownVerbs().contains(command.verb)) return mci_error::kUnrecognizedCommand;
    Flags flags;
    // Lower-cased so that aliases match regardless of case; "All" also selects all devices.
    const std::string key = MciLower(command.device);
    MciArgumentReader reader(command.arguments);
    // open is handled before the alias lookup because its device word is a file name. Its notify
    // carries that word as written, even when an alias is given.
    if (command.verb == "open") {
        const int error = Open(command, flags);
        if (error == mci_error::kNone && flags.notify) {
            PostMciNotify(notifyWindow, kMciNotifySuccessful, QString::fromStdString(command.device));
        }
        return error;
    }
    // Only close and stop take "all". Other verbs on "all" reach the lookup and fail as an invalid
    // device name, because open never registers that alias.
    if (key == "all" && (command.verb == "close" || command.verb == "stop")) {
        if (const int error = ReadOnlyCommonFlags(reader, flags); error != mci_error::kNone) return error;
        // Every waiting notify ends as aborted. stop then halts each device, while close drops
        // them all after the loop.
        for (auto& [alias, device] : devices_) {
            device->EndPendingNotify(kMciNotifyAborted);
            if (command.verb == "stop") device->Stop();
        }
        if (command.verb == "close") devices_.clear();
        if (flags.notify) PostMciNotify(notifyWindow, kMciNotifySuccessful, "all");
        return mci_error::kNone;
    }
    auto found = devices_.find(key);
    if (found == devices_.end()) return mci_error::kInvalidDeviceName;
    GstMediaDevice& device = *found->second;
    const QString alias = QString::fromStdString(command.device);

    int error = mci_error::kNone;
    // play returns straight away because the device posts play's notify itself when playback ends,
    // so no success notify is posted here.
    if (command.verb == "play") return Play(device, reader, flags, notifyWindow);
    if (command.verb == "close") {
        error = Close(key, device, reader, flags);
    } else if (command.verb == "stop" || command.verb == "pause" || command.verb == "resume") {
        error = ReadOnlyCommonFlags(reader, flags);
        if (error != mci_error::kNone) return error;
        // With notify, an earlier waiting notify is reported as superseded. stop then ends any
        // remaining one as aborted, while pause and resume leave a play's notify waiting.
        if (flags.notify) device.EndPendingNotify(kMciNotifySuperseded);
        if (command.verb == "stop") {
            device.EndPendingNotify(kMciNotifyAborted);
            error = device.Stop();
        } else {
            error = command.verb == "pause" ? device.Pause() : device.Resume();
        }
    } else if (command.verb == "seek") {
        error = Seek(device, reader, flags);
    } else if (command.verb == "status") {
        error = Status(device, reader, flags, answer);
    } else if (command.verb == "setvideo") {
        error = SetVideo(device, reader, flags);
    } else if (command.verb == "realize") {
        error = Realize(device, reader, flags);
    } else if (command.verb == "window") {
        error = Window(device, reader, flags);
    } else if (command.verb == "update") {
        error = Update(device, reader, flags);
    }
    // No notify is posted for a failed command.
    if (error == mci_error::kNone && flags.notify) PostMciNotify(notifyWindow, kMciNotifySuccessful, alias);
    return error;
}

int GstMciInterpreter::Open(const MciCommand& command, Flags& flags) {
    MciArgumentReader reader(command.arguments);
    std::string alias = command.device;
    // Zero means no parent window was given.
    WindowHandle parent = 0;
    bool child = false;
    while (!reader.AtEnd()) {
        const std::string keyword = reader.TakeKeyword();
        // shareable is accepted and has no effect.
        if (TakeCommonFlag(keyword, flags) || keyword == "shareable") continue;
        if (keyword == "alias") {
            std::optional<std::string> name = reader.TakeWord();
            // An empty alias is refused just like a missing one.
            if (!name || name->empty()) return mci_error::kMissingStringArgument;
            alias = *name;
        } else if (keyword == "type") {
            // The device type is chosen from the file's contents; the named one is only checked.
            if (!reader.TakeWord()) return mci_error::kMissingStringArgument;
        } else if (keyword == "parent") {
            int error = mci_error::kNone;
            const std::optional<std::int64_t> number = reader.TakeInteger(error);
            if (!number) return error;
            // A handle must be a positive value that fits in 32 bits. Zero is taken to mean no
            // parent.
            if (*number <= 0 || *number > INT32_MAX) return mci_error::kOutOfRange;
            parent = static_cast<WindowHandle>(*number);
        } else if (keyword == "style") {
            const std::string style = reader.TakeKeyword();
            if (style.empty()) return mci_error::kMissingParameter;
            // popup and overlapped are accepted but give the same top-level window as giving no
            // style at all.
            if (style == "child") {
                child = true;
            } else if (style != "popup" && style != "overlapped") {
                return mci_error::kBadConstant;
            }
        } else {
            return mci_error::kUnrecognizedKeyword;
        }
    }
    const std::string key = MciLower(alias);
    // "all" is reserved for close all and stop all, whether it comes from the alias keyword or
    // from the file name.
    if (key == "all") return mci_error::kBadConstant;
    // Opening the same file twice without an alias fails here, since the file name itself is the
    // alias.
    if (devices_.contains(key)) return mci_error::kDuplicateAlias;
    QWidget* parentWidget = nullptr;
    if (parent != 0) {
        parentWidget = WidgetFromHandle(parent);
        if (parentWidget == nullptr) return mci_error::kNoWindow;
    }
    // style child needs a parent that resolved to a widget.
    if (child && parentWidget == nullptr) return mci_error::kNoWindow;

    int error = mci_error::kNone;
    // The file is always looked up by the device word, never by the alias.
    const std::optional<std::filesystem::path> path = FindMediaFile(command.device, error);
    if (!path) return error;
    std::unique_ptr<GstMediaDevice> device =
        GstMediaDevice::Open(path->string(), QString::fromStdString(alias), parentWidget, child, error);
    if (!device) return error;
    // Registered only after the device has prerolled. On any error, nothing is kept.
    devices_.emplace(key, std::move(device));
    return mci_error::kNone;
}

int GstMciInterpreter::Close(const std::string& key, GstMediaDevice& device, MciArgumentReader& reader,
                             Flags& flags) {
    if (const int error = ReadOnlyCommonFlags(reader, flags); error != mci_error::kNone) return error;
    // A close with its own notify ends the waiting one as superseded; without notify it is
    // aborted. Erasing destroys the object that device refers to, so device must not be used after
    // this line.
    device.EndPendingNotify(flags.notify ? kMciNotifySuperseded : kMciNotifyAborted);
    devices_.erase(key);
    return mci_error::kNone;
}

int GstMciInterpreter::Play(GstMediaDevice& device, MciArgumentReader& reader, Flags& flags,
                            WindowHandle notifyWindow) {
    std::optional<std::int64_t> from;
    bool repeat = false;
    // All keywords are read before anything changes, so a bad keyword leaves a running play
    // untouched.
    while (!reader.AtEnd()) {
        const std::string keyword = reader.TakeKeyword();
        if (TakeCommonFlag(keyword, flags)) continue;
        if (keyword == "repeat") {
            repeat = true;
        } else if (keyword == "from") {
            int error = mci_error::kNone;
            from = reader.TakeInteger(error);
            if (!from) return error;
            if (*from < 0) return mci_error::kOutOfRange;
        } else {
            return mci_error::kUnrecognizedKeyword;
        }
    }
    // The previous play's notify ends here, as superseded if this play brings its own and as
    // aborted otherwise. Only a play with notify hands the caller's window to the device.
    device.EndPendingNotify(flags.notify ? kMciNotifySuperseded : kMciNotifyAborted);
    return device.Play(from, repeat, flags.wait, flags.notify ? notifyWindow : 0);
}

int GstMciInterpreter::Seek(GstMediaDevice& device, MciArgumentReader& reader, Flags& flags) {
    enum class Target { None, Start, End, Time } target = Target::None;
    std::int64_t ms = 0;
    // Several "to" clauses may appear, and the last one wins.
    while (!reader.AtEnd()) {
        const std::string keyword = reader.TakeKeyword();
        if (TakeCommonFlag(keyword, flags)) continue;
        if (keyword != "to") return mci_error::kUnrecognizedKeyword;
        const std::optional<std::string> where = reader.TakeWord();
        if (!where) return mci_error::kMissingParameter;
        if (MciWordEquals(*where, "start")) {
            target = Target::Start;
        } else if (MciWordEquals(*where, "end")) {
            target = Target::End;
        } else {
            std::vector<std::string> one{*where};
            // The single word gets its own reader, so the same integer rules apply here as
            // everywhere else.
            MciArgumentReader number(one);
            int error = mci_error::kNone;
            const std::optional<std::int64_t> value = number.TakeInteger(error);
            if (!value) return error;
            if (*value < 0) return mci_error::kOutOfRange;
            target = Target::Time;
            ms = *value;
        }
    }
    if (target == Target::None) return mci_error::kMissingParameter;
    if (flags.notify) device.EndPendingNotify(kMciNotifySuperseded);
    // A seek always stops playback, so any notify still waiting ends as aborted, or as superseded
    // when this seek carries notify.
    device.EndPendingNotify(kMciNotifyAborted);
    switch (target) {
    case Target::Start: return device.SeekToStart();
    case Target::End: return device.SeekToEnd();
    // The default case is the Time target, where ms holds the parsed value.
    default: return device.SeekTo(ms);
    }
}

int GstMciInterpreter::Status(GstMediaDevice& device, MciArgumentReader& reader, Flags& flags,
                              std::string& answer) {
    std::string item;
    while (!reader.AtEnd()) {
        const std::string keyword = reader.TakeKeyword();
        if (TakeCommonFlag(keyword, flags)) continue;
        // A status asks for exactly one item. A second item is rejected as incompatible, while
        // wait and notify may appear anywhere.
        if (!item.empty()) return mci_error::kFlagsNotCompatible;
        if (keyword == "window") {
            if (reader.TakeKeyword() != "handle") return mci_error::kMissingParameter;
            item = "window handle";
        } else if (keyword == "mode" || keyword == "ready" || keyword == "length" || keyword == "position") {
            item = keyword;
        } else {
            return mci_error::kUnrecognizedKeyword;
        }
    }
    if (item.empty()) return mci_error::kMissingParameter;
    if (item == "mode") {
        answer = MciModeText(device.Mode());
    } else if (item == "ready") {
        // Devices are listed only after prerolling, so "false" means the pipeline has failed since
        // then.
        answer = device.Mode() == MciMode::NotReady ? "false" : "true";
    } else if (item == "window handle") {
        if (!device.HasVideo()) return mci_error::kUnsupportedFunction;
        const WindowHandle window = device.VideoWindow();
        // No handle exists when the video widget was never made, for example because there was no
        // application.
        if (window == 0) return mci_error::kNoWindow;
        answer = std::to_string(window);
    } else {
        // Both values are whole milliseconds; for example, a position 1.5 s into the file reads
        // "1500".
        const std::optional<std::int64_t> value = item == "length" ? device.LengthMs() : device.PositionMs();
        if (!value) return mci_error::kDeviceNotReady;
        answer = std::to_string(*value);
    }
    return mci_error::kNone;
}

int GstMciInterpreter::SetVideo(GstMediaDevice& device, MciArgumentReader& reader, Flags& flags) {
    bool palette = false;
    while (!reader.AtEnd()) {
        const std::string keyword = reader.TakeKeyword();
        if (TakeCommonFlag(keyword, flags)) continue;
        // The only accepted form is "palette handle to N". The number is checked but not kept.
        if (keyword != "palette" || reader.TakeKeyword() != "handle" || reader.TakeKeyword() != "to") {
            return mci_error::kUnrecognizedKeyword;
        }
        int error = mci_error::kNone;
        if (!reader.TakeInteger(error)) return error;
        palette = true;
    }
    if (!palette) return mci_error::kMissingParameter;
    // The display is true colour, so the palette changes nothing that is drawn.
    return device.HasVideo() ? mci_error::kNone : mci_error::kUnsupportedFunction;
}

int GstMciInterpreter::Realize(GstMediaDevice& device, MciArgumentReader& reader, Flags& flags) {
    while (!reader.AtEnd()) {
        const std::string keyword = reader.TakeKeyword();
        if (TakeCommonFlag(keyword, flags)) continue;
        // background and normal are accepted and change nothing.
        if (keyword != "background" && keyword != "normal") return mci_error::kUnrecognizedKeyword;
    }
    // Realising a palette is a no-op on a true-colour display.
    return device.HasVideo() ? mci_error::kNone : mci_error::kUnsupportedFunction;
}

int GstMciInterpreter::Window(GstMediaDevice& device, MciArgumentReader& reader, Flags& flags) {
    // Several state clauses may appear, and the last one wins.
    std::optional<bool> show;
    while (!reader.AtEnd()) {
        const std::string keyword = reader.TakeKeyword();
        if (TakeCommonFlag(keyword, flags)) continue;
        if (keyword != "state") return mci_error::kUnrecognizedKeyword;
        const std::string state = reader.TakeKeyword();
        if (state == "show") {
            show = true;
        } else if (state == "hide") {
            show = false;
        } else {
            // A missing state word counts as a missing parameter, and any other word as a bad
            // constant.
            return state.empty() ? mci_error::kMissingParameter : mci_error::kBadConstant;
        }
    }
    if (!show) return mci_error::kMissingParameter;
    if (!device.HasVideo()) return mci_error::kUnsupportedFunction;
    // There is no widget when the device was opened without an application.
    if (device.VideoWidget() == nullptr) return mci_error::kNoWindow;
    device.ShowWindow(*show);
    return mci_error::kNone;
}

int GstMciInterpreter::Update(GstMediaDevice& device, MciArgumentReader& reader, Flags& flags) {
    std::optional<std::int64_t> hdc;
    std::optional<QRect> dest;
    while (!reader.AtEnd()) {
        const std::string keyword = reader.TakeKeyword();
        if (TakeCommonFlag(keyword, flags)) continue;
        int error = mci_error::kNone;
        if (keyword == "hdc") {
            hdc = reader.TakeInteger(error);
            if (!hdc) return error;
        } else if (keyword == "at") {
            std::int64_t edges[4] = {};
            for (std::int64_t& edge : edges) {
                const std::optional<std::int64_t> value = reader.TakeInteger(error);
                if (!value) return error;
                // Each edge must lie in twice the 16-bit range, that is from -65536 to 65534.
                if (*value < INT16_MIN * 2 || *value > INT16_MAX * 2) return mci_error::kOutOfRange;
                edge = *value;
            }
            // Left, top, right and bottom, right and bottom exclusive.
            if (edges[2] <= edges[0] || edges[3] <= edges[1]) return mci_error::kOutOfRange;
            // For example, "at 10 20 110 70" gives a rectangle at (10,20) that is 100 by 50,
            // because this QRect form includes its bottom-right point.
            dest = QRect(QPoint(static_cast<int>(edges[0]), static_cast<int>(edges[1])),
                         QPoint(static_cast<int>(edges[2]) - 1, static_cast<int>(edges[3]) - 1));
        } else {
            return mci_error::kUnrecognizedKeyword;
        }
    }
    if (!hdc) return mci_error::kMissingParameter;
    if (*hdc <= 0 || *hdc > INT32_MAX) return mci_error::kOutOfRange;
    if (!device.HasVideo()) return mci_error::kUnsupportedFunction;
    const QImage frame = device.CurrentFrame();
    if (frame.isNull()) return mci_error::kDeviceNotReady;
    // Without "at", the frame is drawn at its own size from the origin of the DC.
    const QRect target = dest.value_or(QRect(QPoint(0, 0), frame.size()));
    gdi::DC* dc = gdi::FindDC(static_cast<int>(*hdc));
    if (dc == nullptr) return mci_error::kOutOfRange;
    // The frame goes through a memory DC so that a window DC reports the change to its surface.
    gdi::DCPtr source = gdi::CreateCompatibleDC(dc);
    gdi::HBITMAP bitmap = gdi::CreateBitmapFromImage(frame);
    if (source == nullptr || bitmap == nullptr || source->SelectBitmap(bitmap) == nullptr) {
        return mci_error::kOutOfMemory;
    }
    // The whole frame is scaled into the target; for example, a 320 by 240 frame drawn "at 0 0 160
    // 120" is halved.
    if (!gdi::StretchBlt(*dc, target.x(), target.y(), target.width(), target.height(), source.get(), 0, 0,
                         frame.width(), frame.height(), gdi::SRCCOPY)) {
        return mci_error::kOutOfRange;
    }
    return mci_error::kNone;
}
