#pragma once

// Notification names: the server connection and the login road.
// Post and observe these through HVRNotificationCenter; the texts are fixed.
namespace notice {

// The Java client is connected to the game server.
constexpr char kConnected[] = "NConnected";
// The Java client lost the connection.
constexpr char kConnectionLost[] = "NConnectionLost";
// The server ended the session (logged in elsewhere).
constexpr char kLoginKick[] = "LoginKick";
// The "init" push arrived: the login data set follows.
constexpr char kLoginInit[] = "LoginInit";
// The "init.error" push arrived.
constexpr char kLoginInitError[] = "LoginInitError";
// The login reply was applied.
constexpr char kLoginSucess[] = "LoginSucess";
// The login data set is applied on the loading scene.
constexpr char kInitFinish[] = "InitFinish";
// The login reply asks for a new login (error E001).
constexpr char kOnRelogin[] = "msg_onRelogin";
// The new-account command answered an error code.
constexpr char kRetWarningAccount[] = "msg_ret_waring_acc";
// Connecting failed, or the status probe found the server unreachable.
constexpr char kSfsConnectError[] = "sfs_connect_error";
// The first connect retry failed: the loading scene offers help.
constexpr char kShowLoadingsFaq[] = "msg_show_loadings_fqa";
// A command met a lost connection: offer to connect again.
constexpr char kCommandConnectionLost[] = "msg_command_connection_lost";
// The maintenance text of the login data set (a String).
constexpr char kServerStopNotice[] = "serverStopNotice";
// A timed world activity is about to end (its text as a String).
constexpr char kSystemUpdateHint[] = "system_update_hint";

}  // namespace notice
