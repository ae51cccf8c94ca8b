#include "HVRNatives.h"

#include <iterator>

#include "platform/JniHelper.h"
#include "platform/Log.h"

// The entry points, defined beside the code they serve.
extern "C" {
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativePostNotification(JNIEnv* env, jclass, jstring name);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativePostNotificationArgs(JNIEnv* env, jclass, jstring name,
                                                                             jstring argument);
JNIEXPORT jstring JNICALL Java_org_tarvel_ext_Native_nativeGetCrashInfo(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_org_fernwick_hvr_HVR_onGetBranchLinkData(JNIEnv* env, jclass, jstring data);
JNIEXPORT void JNICALL Java_org_fernwick_hvr_HVR_networkAvailable(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_org_tarvel_ext_CppCallJava_onBranchLinkUrlCreated(JNIEnv* env, jclass, jstring url);
JNIEXPORT void JNICALL Java_org_tarvel_lib_TarvelRenderer_FBLikeResult(JNIEnv* env, jclass, jint result);
JNIEXPORT void JNICALL Java_org_tarvel_lib_TarvelHelper_nativeRunOnGLThread(JNIEnv* env, jclass, jobject runnable);
JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetIsLogin(JNIEnv* env, jclass, jboolean flag, jstring uid, jstring name);
JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetIsFBFan(JNIEnv* env, jclass, jboolean flag);
JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetRequestResult(JNIEnv* env, jclass, jint result, jstring id);
JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetFeedDialogResult(JNIEnv* env, jclass, jint result);
JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetAskForHelpResult(JNIEnv* env, jclass, jint result);
JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetFBUID(JNIEnv* env, jclass, jstring uid);
JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSendFriendsList(JNIEnv* env, jclass, jstring list);
JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSendInviteFriendsList(JNIEnv* env, jclass, jstring list);
JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSendRequestFriendsList(JNIEnv* env, jclass, jstring list);
JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSendHeadImgUrl(JNIEnv* env, jclass, jstring address);
JNIEXPORT jlong JNICALL Java_org_fernwick_hvr_Net_nativeCCDictionary(JNIEnv* env, jclass);
JNIEXPORT jlong JNICALL Java_org_fernwick_hvr_Net_nativeCCArray(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeAddStringToCCDictionary(JNIEnv* env, jclass, jlong dictionary,
                                                                              jstring key, jstring value);
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeAddCCObjectToCCDictionary(JNIEnv* env, jclass,
                                                                                jlong dictionary, jstring key,
                                                                                jlong object);
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeAddStringToCCArray(JNIEnv* env, jclass, jlong array,
                                                                         jstring value);
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeAddCCObjectToCCArray(JNIEnv* env, jclass, jlong array,
                                                                           jlong object);
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeOnResponse(JNIEnv* env, jclass, jlong dictionary);
JNIEXPORT jlong JNICALL Java_org_fernwick_hvr_Net_nativeReplyFromBytes(JNIEnv* env, jclass, jbyteArray body,
                                                                     jint length, jint maxDepth);
JNIEXPORT jstring JNICALL Java_org_fernwick_hvr_Net_nativeReplyCommand(JNIEnv* env, jclass, jlong dictionary);
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeReleaseReply(JNIEnv* env, jclass, jlong dictionary);
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeConnectMode(JNIEnv* env, jclass, jstring mode);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetConfig(JNIEnv* env, jclass, jstring key, jstring value);
JNIEXPORT jstring JNICALL Java_org_tarvel_ext_Native_nativeGetConfig(JNIEnv* env, jclass, jstring key);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeAPPLink(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetGcmRegisterId(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetParseRegisterId(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetAdReferrer(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetFromCountry(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetStartType(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetPlatformToken(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeIsGooglePlayAvailable(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetGaid(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetPlatformUID(JNIEnv* env, jclass, jstring text);
JNIEXPORT jstring JNICALL Java_org_tarvel_ext_Native_nativeGetGoogleEncodedPublickey(JNIEnv* env, jclass);
JNIEXPORT jstring JNICALL Java_org_tarvel_ext_Native_nativeGetZBClientSecret(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeLogOut(JNIEnv* env, jclass);
JNIEXPORT jint JNICALL Java_org_tarvel_ext_Native_nativeGetServerId(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetPingResult(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_quitGame(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeClearGuideData(JNIEnv* env, jclass);
JNIEXPORT jstring JNICALL Java_org_tarvel_ext_Native_nativeGetAFKText(JNIEnv* env, jclass);
JNIEXPORT jint JNICALL Java_org_tarvel_ext_Native_nativeGetAbFlag(JNIEnv* env, jclass);
JNIEXPORT jboolean JNICALL Java_org_tarvel_ext_Native_nativeIsGECLogEnable(JNIEnv* env, jclass);
JNIEXPORT jstring JNICALL Java_org_tarvel_ext_Native_nativeGetMultiLangText(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetConnectConfig(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetABTestConfig(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeShowLoginPanel(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeCloseLoginPanel(JNIEnv* env, jclass);
JNIEXPORT jint JNICALL Java_org_fernwick_hvr_Jni_nativeGetAppId(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeShowWaitInterface(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeRemoveWaitInterface(JNIEnv* env, jclass);
// The store's entry points (Ext/HVRPayNatives.cpp).
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Payment_nativeCallPaySuccess(JNIEnv*, jclass, jstring, jstring, jstring,
                                                                        jstring, jstring);
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Payment_nativeCallPayFailed(JNIEnv*, jclass, jint, jstring);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeAndroidPaymentFail(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeTstorePaymentSuccess(JNIEnv*, jclass, jstring, jstring, jstring);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeNstorePaymentSuccess(JNIEnv*, jclass, jstring, jstring, jstring);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeCafebazaarPaymentSuccess(JNIEnv*, jclass, jstring, jstring,
                                                                               jstring, jstring);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeAmazonPaymentSuccess(JNIEnv*, jclass, jstring, jstring, jstring,
                                                                           jstring, jstring, jstring);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeTencentPaymentSuccess(JNIEnv*, jclass, jstring, jstring,
                                                                            jstring, jstring, jstring, jstring, jstring);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeEnableQueryHistoryPurchase(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_halvaren_PayGoogle_nativeCallPayInfo(JNIEnv*, jclass, jstring);
}

namespace {

struct NativeClass {
    const char* className;
    const JNINativeMethod* methods;
    jint count;
};

const JNINativeMethod kNativeMethods[] = {
    {const_cast<char*>("nativePostNotification"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativePostNotification)},
    {const_cast<char*>("nativePostNotificationArgs"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativePostNotificationArgs)},
    {const_cast<char*>("nativeGetCrashInfo"), const_cast<char*>("()Ljava/lang/String;"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeGetCrashInfo)},
    // Configuration and device facts.
    {const_cast<char*>("nativeSetConfig"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeSetConfig)},
    {const_cast<char*>("nativeGetConfig"), const_cast<char*>("(Ljava/lang/String;)Ljava/lang/String;"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeGetConfig)},
    {const_cast<char*>("nativeAPPLink"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeAPPLink)},
    {const_cast<char*>("nativeSetGcmRegisterId"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeSetGcmRegisterId)},
    {const_cast<char*>("nativeSetParseRegisterId"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeSetParseRegisterId)},
    {const_cast<char*>("nativeSetAdReferrer"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeSetAdReferrer)},
    {const_cast<char*>("nativeSetFromCountry"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeSetFromCountry)},
    {const_cast<char*>("nativeSetStartType"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeSetStartType)},
    {const_cast<char*>("nativeSetPlatformToken"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeSetPlatformToken)},
    {const_cast<char*>("nativeIsGooglePlayAvailable"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeIsGooglePlayAvailable)},
    {const_cast<char*>("nativeSetGaid"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeSetGaid)},
    {const_cast<char*>("nativeSetPlatformUID"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeSetPlatformUID)},
    {const_cast<char*>("nativeGetGoogleEncodedPublickey"), const_cast<char*>("()Ljava/lang/String;"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeGetGoogleEncodedPublickey)},
    {const_cast<char*>("nativeGetZBClientSecret"), const_cast<char*>("()Ljava/lang/String;"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeGetZBClientSecret)},
    // Session, tutorial and the entry points the host only asks.
    {const_cast<char*>("nativeLogOut"), const_cast<char*>("()V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeLogOut)},
    {const_cast<char*>("nativeGetServerId"), const_cast<char*>("()I"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeGetServerId)},
    {const_cast<char*>("nativeSetPingResult"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeSetPingResult)},
    {const_cast<char*>("quitGame"), const_cast<char*>("()V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_quitGame)},
    {const_cast<char*>("nativeClearGuideData"), const_cast<char*>("()V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeClearGuideData)},
    {const_cast<char*>("nativeGetAFKText"), const_cast<char*>("()Ljava/lang/String;"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeGetAFKText)},
    {const_cast<char*>("nativeGetAbFlag"), const_cast<char*>("()I"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeGetAbFlag)},
    {const_cast<char*>("nativeIsGECLogEnable"), const_cast<char*>("()Z"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeIsGECLogEnable)},
    {const_cast<char*>("nativeGetMultiLangText"), const_cast<char*>("()Ljava/lang/String;"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeGetMultiLangText)},
    {const_cast<char*>("nativeSetConnectConfig"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeSetConnectConfig)},
    {const_cast<char*>("nativeSetABTestConfig"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeSetABTestConfig)},
    {const_cast<char*>("nativeShowLoginPanel"), const_cast<char*>("()V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeShowLoginPanel)},
    {const_cast<char*>("nativeCloseLoginPanel"), const_cast<char*>("()V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeCloseLoginPanel)},
    // The game controller's wait spinner.
    {const_cast<char*>("nativeShowWaitInterface"), const_cast<char*>("()V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeShowWaitInterface)},
    {const_cast<char*>("nativeRemoveWaitInterface"), const_cast<char*>("()V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeRemoveWaitInterface)},
    // The stores.
    {const_cast<char*>("nativeAndroidPaymentFail"), const_cast<char*>("()V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeAndroidPaymentFail)},
    {const_cast<char*>("nativeTstorePaymentSuccess"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeTstorePaymentSuccess)},
    {const_cast<char*>("nativeNstorePaymentSuccess"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeNstorePaymentSuccess)},
    {const_cast<char*>("nativeCafebazaarPaymentSuccess"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeCafebazaarPaymentSuccess)},
    {const_cast<char*>("nativeAmazonPaymentSuccess"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeAmazonPaymentSuccess)},
    {const_cast<char*>("nativeTencentPaymentSuccess"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeTencentPaymentSuccess)},
    {const_cast<char*>("nativeEnableQueryHistoryPurchase"), const_cast<char*>("()V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeEnableQueryHistoryPurchase)},
};

const JNINativeMethod kNetNativeMethods[] = {
    {const_cast<char*>("nativeCCDictionary"), const_cast<char*>("()J"),
     reinterpret_cast<void*>(&Java_org_fernwick_hvr_Net_nativeCCDictionary)},
    {const_cast<char*>("nativeCCArray"), const_cast<char*>("()J"),
     reinterpret_cast<void*>(&Java_org_fernwick_hvr_Net_nativeCCArray)},
    {const_cast<char*>("nativeAddStringToCCDictionary"), const_cast<char*>("(JLjava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_fernwick_hvr_Net_nativeAddStringToCCDictionary)},
    {const_cast<char*>("nativeAddCCObjectToCCDictionary"), const_cast<char*>("(JLjava/lang/String;J)V"),
     reinterpret_cast<void*>(&Java_org_fernwick_hvr_Net_nativeAddCCObjectToCCDictionary)},
    {const_cast<char*>("nativeAddStringToCCArray"), const_cast<char*>("(JLjava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_fernwick_hvr_Net_nativeAddStringToCCArray)},
    {const_cast<char*>("nativeAddCCObjectToCCArray"), const_cast<char*>("(JJ)V"),
     reinterpret_cast<void*>(&Java_org_fernwick_hvr_Net_nativeAddCCObjectToCCArray)},
    {const_cast<char*>("nativeOnResponse"), const_cast<char*>("(J)V"),
     reinterpret_cast<void*>(&Java_org_fernwick_hvr_Net_nativeOnResponse)},
    {const_cast<char*>("nativeReplyFromBytes"), const_cast<char*>("([BII)J"),
     reinterpret_cast<void*>(&Java_org_fernwick_hvr_Net_nativeReplyFromBytes)},
    {const_cast<char*>("nativeReplyCommand"), const_cast<char*>("(J)Ljava/lang/String;"),
     reinterpret_cast<void*>(&Java_org_fernwick_hvr_Net_nativeReplyCommand)},
    {const_cast<char*>("nativeReleaseReply"), const_cast<char*>("(J)V"),
     reinterpret_cast<void*>(&Java_org_fernwick_hvr_Net_nativeReleaseReply)},
    {const_cast<char*>("nativeConnectMode"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_fernwick_hvr_Net_nativeConnectMode)},
};

// The Google store.
const JNINativeMethod kPaymentMethods[] = {
    {const_cast<char*>("nativeCallPaySuccess"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_fernwick_hvr_Payment_nativeCallPaySuccess)},
    {const_cast<char*>("nativeCallPayFailed"), const_cast<char*>("(ILjava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_fernwick_hvr_Payment_nativeCallPayFailed)},
};
const JNINativeMethod kPayGoogleMethods[] = {
    {const_cast<char*>("nativeCallPayInfo"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_halvaren_PayGoogle_nativeCallPayInfo)},
};

// Host utility.
const JNINativeMethod kJniMethods[] = {
    {const_cast<char*>("nativeGetAppId"), const_cast<char*>("()I"),
     reinterpret_cast<void*>(&Java_org_fernwick_hvr_Jni_nativeGetAppId)},
};

// Device bridge.
const JNINativeMethod kHvrMethods[] = {
    {const_cast<char*>("onGetBranchLinkData"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_fernwick_hvr_HVR_onGetBranchLinkData)},
    {const_cast<char*>("networkAvailable"), const_cast<char*>("()V"),
     reinterpret_cast<void*>(&Java_org_fernwick_hvr_HVR_networkAvailable)},
};
const JNINativeMethod kCppCallJavaMethods[] = {
    {const_cast<char*>("onBranchLinkUrlCreated"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_CppCallJava_onBranchLinkUrlCreated)},
};
const JNINativeMethod kTarvelRendererMethods[] = {
    {const_cast<char*>("FBLikeResult"), const_cast<char*>("(I)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_lib_TarvelRenderer_FBLikeResult)},
};
// Main-thread hand-over of the host (engine/platform/JniMainThread.cpp).
const JNINativeMethod kTarvelHelperMethods[] = {
    {const_cast<char*>("nativeRunOnGLThread"), const_cast<char*>("(Ljava/lang/Runnable;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_lib_TarvelHelper_nativeRunOnGLThread)},
};

// Social-network bridge.
const JNINativeMethod kFBUtilMethods[] = {
    {const_cast<char*>("nativeSetIsLogin"), const_cast<char*>("(ZLjava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetIsLogin)},
    {const_cast<char*>("nativeSetIsFBFan"), const_cast<char*>("(Z)V"),
     reinterpret_cast<void*>(&Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetIsFBFan)},
    {const_cast<char*>("nativeSetRequestResult"), const_cast<char*>("(ILjava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetRequestResult)},
    {const_cast<char*>("nativeSetFeedDialogResult"), const_cast<char*>("(I)V"),
     reinterpret_cast<void*>(&Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetFeedDialogResult)},
    {const_cast<char*>("nativeSetAskForHelpResult"), const_cast<char*>("(I)V"),
     reinterpret_cast<void*>(&Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetAskForHelpResult)},
    {const_cast<char*>("nativeSetFBUID"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetFBUID)},
    {const_cast<char*>("nativeSendFriendsList"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSendFriendsList)},
    {const_cast<char*>("nativeSendInviteFriendsList"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSendInviteFriendsList)},
    {const_cast<char*>("nativeSendRequestFriendsList"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSendRequestFriendsList)},
    {const_cast<char*>("nativeSendHeadImgUrl"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSendHeadImgUrl)},
};

const NativeClass kNativeClasses[] = {
    {"org/tarvel/ext/Native", kNativeMethods, static_cast<jint>(std::size(kNativeMethods))},
    {"org/fernwick/hvr/HVR", kHvrMethods, static_cast<jint>(std::size(kHvrMethods))},
    {"org/tarvel/ext/CppCallJava", kCppCallJavaMethods, static_cast<jint>(std::size(kCppCallJavaMethods))},
    {"org/tarvel/lib/TarvelRenderer", kTarvelRendererMethods, static_cast<jint>(std::size(kTarvelRendererMethods))},
    {"org/tarvel/lib/TarvelHelper", kTarvelHelperMethods, static_cast<jint>(std::size(kTarvelHelperMethods))},
    {"org/fernwick/hvr/Net", kNetNativeMethods, static_cast<jint>(std::size(kNetNativeMethods))},
    {"org/fernwick/hvr/Jni", kJniMethods, static_cast<jint>(std::size(kJniMethods))},
    {"org/fernwick/drav/tesmar/sns/FBUtil", kFBUtilMethods, static_cast<jint>(std::size(kFBUtilMethods))},
    {"org/fernwick/hvr/Payment", kPaymentMethods, static_cast<jint>(std::size(kPaymentMethods))},
    {"com/halvaren/PayGoogle", kPayGoogleMethods, static_cast<jint>(std::size(kPayGoogleMethods))},
};

}  // namespace

bool hvrRegisterNatives(JNIEnv* env) {
    if (!env) return false;
    bool allRegistered = true;
    for (const NativeClass& entry : kNativeClasses) {
        jclass classID = env->FindClass(entry.className);
        if (!classID) {
            engine::JniHelper::checkException(env);
            engine::logMessage("hvrRegisterNatives: class %s not found", entry.className);
            allRegistered = false;
            continue;
        }
        if (env->RegisterNatives(classID, entry.methods, entry.count) != JNI_OK) {
            engine::JniHelper::checkException(env);
            engine::logMessage("hvrRegisterNatives: natives of %s not registered", entry.className);
            allRegistered = false;
        }
        env->DeleteLocalRef(classID);
    }
    return allRegistered;
}
