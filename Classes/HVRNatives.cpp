/*
 * Binds native methods of the Java host to C++ functions. The functions are declared first with C
 * linkage; tables then pair a Java name and signature with a function's address, and one list
 * joins each table to its Java class. hvrRegisterNatives walks that list, looks up each class and
 * hands its table to the VM. A class that fails is logged and the walk goes on, so the result
 * tells whether the whole list was bound. It has to run where the class loader behind FindClass
 * can see the app's classes, as in JNI_OnLoad or a call from Java.
 */
#include "HVRNatives.h"

#include <iterator>

#include "platform/JniHelper.h"
#include "platform/Log.h"

// The entry points, defined beside the code they serve.
extern "C" {
// The exported name is Java_, then the class with its slashes turned into underscores, then the
// method: org/tarvel/ext/Native and nativePostNotification give this one. The VM can also find a
// native by this name when no registration has bound it, so a move of the Java class to another
// package has to be followed both here and in the class list at the end.
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativePostNotification(JNIEnv* env, jclass, jstring name);
// Functions with C linkage cannot be overloaded, so the form with a second string needs a name of
// its own. C linkage also leaves the parameters out of the symbol: a definition elsewhere with
// another parameter list would still link and then misread its arguments. Change the declaration,
// the definition, the signature in the table and the Java method together.
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativePostNotificationArgs(JNIEnv* env, jclass, jstring name,
                                                                             jstring argument);
// The returned jstring is a local reference that the VM passes on to Java when the call returns,
// so the body must not delete it first. Null is a legal result and arrives in Java as null.
JNIEXPORT jstring JNICALL Java_org_tarvel_ext_Native_nativeGetCrashInfo(JNIEnv* env, jclass);
// Java can pass null for a string parameter, and JNI string functions such as GetStringUTFChars do
// not take a null reference, so a body has to test the jstring before it reads the text. The
// reference itself is only valid until the call returns.
JNIEXPORT void JNICALL Java_org_fernwick_hvr_HVR_onGetBranchLinkData(JNIEnv* env, jclass, jstring data);
// A Java method without arguments still has two C++ parameters, the environment and the class. A
// JNIEnv belongs to the thread that received it, so a body that hands work to another thread
// cannot hand over this pointer with it.
JNIEXPORT void JNICALL Java_org_fernwick_hvr_HVR_networkAvailable(JNIEnv* env, jclass);
// CppCallJava is a class of its own beside Native in the same package, so this function is bound
// through its own table. A row for it in the Native table would make the VM search the wrong class
// and refuse that row.
JNIEXPORT void JNICALL Java_org_tarvel_ext_CppCallJava_onBranchLinkUrlCreated(JNIEnv* env, jclass, jstring url);
// The lookup of Java names is case-sensitive, so the capital letters of FBLikeResult have to stay
// the same in the Java method, in this symbol and in the table.
JNIEXPORT void JNICALL Java_org_tarvel_lib_TarvelRenderer_FBLikeResult(JNIEnv* env, jclass, jint result);
// The runnable arrives as a local reference, valid only on the calling thread and only until this
// call returns. Code that keeps it for later or uses it on another thread needs a global
// reference, made before the return and deleted after the last use.
JNIEXPORT void JNICALL Java_org_tarvel_lib_TarvelHelper_nativeRunOnGLThread(JNIEnv* env, jclass, jobject runnable);
// Two classes have a method called nativeSetIsLogin, and the class part of the symbol keeps the
// functions apart. This one takes a flag and two strings, the one of MyGooglePlusUtil a flag and
// one string. Their signatures differ in the same way, so a row copied from one table to the other
// would not match the Java method.
JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetIsLogin(JNIEnv* env, jclass, jboolean flag, jstring uid, jstring name);
// A jboolean is an unsigned 8-bit value and not a C++ bool; Java's true arrives as 1 and false as
// 0. Its letter in a signature is Z, because B already stands for byte.
JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetIsFBFan(JNIEnv* env, jclass, jboolean flag);
JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetRequestResult(JNIEnv* env, jclass, jint result, jstring id);
JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetFeedDialogResult(JNIEnv* env, jclass, jint result);
JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetAskForHelpResult(JNIEnv* env, jclass, jint result);
JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetFBUID(JNIEnv* env, jclass, jstring uid);
// The three list calls from here on have the same shape, one string each, so their signatures are
// equal and only the names tell them apart. If a row paired the name of one with the address of
// another, it would register without an error and the list would arrive at the wrong function.
JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSendFriendsList(JNIEnv* env, jclass, jstring list);
JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSendInviteFriendsList(JNIEnv* env, jclass, jstring list);
JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSendRequestFriendsList(JNIEnv* env, jclass, jstring list);
JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSendHeadImgUrl(JNIEnv* env, jclass, jstring address);
// This is the one FBUtil function that returns a value. The return type is part of the signature
// the VM compares, so the row must end in the string type and not in V like its neighbours.
JNIEXPORT jstring JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeGetFBLikeUrl(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_com_halvaren_util_MyGooglePlusUtil_nativeSetIsLogin(JNIEnv* env, jclass, jboolean flag,
                                                                            jstring playerId);
// A jlong has 64 bits on every ABI, enough to carry a native pointer through Java on 32-bit and
// 64-bit devices alike. For Java it is a plain number: the garbage collector neither tracks nor
// frees whatever it stands for on the native side.
JNIEXPORT jlong JNICALL Java_org_fernwick_hvr_Net_nativeCCDictionary(JNIEnv* env, jclass);
JNIEXPORT jlong JNICALL Java_org_fernwick_hvr_Net_nativeCCArray(JNIEnv* env, jclass);
// Java sees dictionaries and arrays both as long, so neither its compiler nor the signature check
// can tell one from the other. The caller has to pass a dictionary value here and an array value
// to the two functions that add to an array.
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeAddStringToCCDictionary(JNIEnv* env, jclass, jlong dictionary,
                                                                              jstring key, jstring value);
// Two longs stand around the key: the first is the dictionary that receives the entry, the last
// the object to be added. The signature keeps that order, a J, the string type and another J.
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeAddCCObjectToCCDictionary(JNIEnv* env, jclass,
                                                                                jlong dictionary, jstring key,
                                                                                jlong object);
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeAddStringToCCArray(JNIEnv* env, jclass, jlong array,
                                                                         jstring value);
// With two longs side by side the signature is (JJ)V, and a call with the arguments swapped
// compiles and runs. Position alone decides: the array comes first, the object to add second.
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeAddCCObjectToCCArray(JNIEnv* env, jclass, jlong array,
                                                                           jlong object);
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeOnResponse(JNIEnv* env, jclass, jlong dictionary);
// The length travels beside the array, which lets Java pass a buffer that is only partly filled,
// for instance 100 bytes in an array of 4096. JNI's region functions throw when a range runs past
// the end of the array, so the length may be smaller than the array but never larger.
JNIEXPORT jlong JNICALL Java_org_fernwick_hvr_Net_nativeReplyFromBytes(JNIEnv* env, jclass, jbyteArray body,
                                                                     jint length, jint maxDepth);
// The same long that other reply functions take goes in and a string comes out, so the row's
// signature is (J) followed by the string type. A Java caller that stored the value in an int
// would cut a 64-bit pointer in half.
JNIEXPORT jstring JNICALL Java_org_fernwick_hvr_Net_nativeReplyCommand(JNIEnv* env, jclass, jlong dictionary);
// Java passes a long by value, so this call cannot reset the variable that held it. Afterwards the
// Java side still has the old number and has to stop using it by itself.
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeReleaseReply(JNIEnv* env, jclass, jlong dictionary);
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeConnectMode(JNIEnv* env, jclass, jstring mode);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetConfig(JNIEnv* env, jclass, jstring key, jstring value);
// Key in and text out: the string type appears twice in the signature, once inside the parentheses
// for the argument and once after them for the result. In nativeSetConfig both strings are
// arguments, and V follows.
JNIEXPORT jstring JNICALL Java_org_tarvel_ext_Native_nativeGetConfig(JNIEnv* env, jclass, jstring key);
// The ten functions from here to nativeSetPlatformUID all take one string and return nothing. The
// VM cannot notice two of them being mixed up in the table, since their signatures are equal;
// compare the name with the function address when adding or moving a row.
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeAPPLink(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetGcmRegisterId(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetParseRegisterId(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetAdReferrer(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetFromCountry(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetStartType(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetPlatformToken(JNIEnv* env, jclass, jstring text);
// In spite of the question in its name this function answers nothing. It receives a string from
// Java and returns void, so its row ends in V and not in Z.
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeIsGooglePlayAvailable(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetGaid(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetPlatformUID(JNIEnv* env, jclass, jstring text);
JNIEXPORT jstring JNICALL Java_org_tarvel_ext_Native_nativeGetGoogleEncodedPublickey(JNIEnv* env, jclass);
JNIEXPORT jstring JNICALL Java_org_tarvel_ext_Native_nativeGetZBClientSecret(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeLogOut(JNIEnv* env, jclass);
// A jint is a plain 32-bit value and no reference, so there is nothing for the body or the caller
// to release. The signature is ()I.
JNIEXPORT jint JNICALL Java_org_tarvel_ext_Native_nativeGetServerId(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetPingResult(JNIEnv* env, jclass, jstring text);
// The Java method has no native prefix, unlike its neighbours. Names here follow the Java
// declaration letter for letter, so adding the prefix for uniformity on this side alone would
// break the binding.
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_quitGame(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeClearGuideData(JNIEnv* env, jclass);
JNIEXPORT jstring JNICALL Java_org_tarvel_ext_Native_nativeGetAFKText(JNIEnv* env, jclass);
JNIEXPORT jint JNICALL Java_org_tarvel_ext_Native_nativeGetAbFlag(JNIEnv* env, jclass);
// The answer is a jboolean, so the row says ()Z, while nativeGetAbFlag just above returns a jint
// and says ()I. The two letters are not interchangeable even though both results could serve as a
// flag.
JNIEXPORT jboolean JNICALL Java_org_tarvel_ext_Native_nativeIsGECLogEnable(JNIEnv* env, jclass);
JNIEXPORT jstring JNICALL Java_org_tarvel_ext_Native_nativeGetMultiLangText(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetConnectConfig(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetABTestConfig(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeShowLoginPanel(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeCloseLoginPanel(JNIEnv* env, jclass);
// This function belongs to org/fernwick/hvr/Jni, although functions of Native stand before and
// after it. Its row is therefore in the small table for that class.
JNIEXPORT jint JNICALL Java_org_fernwick_hvr_Jni_nativeGetAppId(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeShowWaitInterface(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeRemoveWaitInterface(JNIEnv* env, jclass);
// The store's entry points (Ext/HVRPayNatives.cpp).
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Payment_nativeCallPaySuccess(JNIEnv*, jclass, jstring, jstring, jstring,
                                                                        jstring, jstring);
// Failure brings an int and one string, where nativeCallPaySuccess brings five strings. Both
// belong to the class Payment and share its table.
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Payment_nativeCallPayFailed(JNIEnv*, jclass, jint, jstring);
// This payment function and the next one are methods of Native and not of Payment, so their rows
// stand in the large Native table. The class part of the symbol decides the table, not the subject
// of the call.
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeAndroidPaymentFail(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeTstorePaymentSuccess(JNIEnv*, jclass, jstring, jstring, jstring);
// The Java chat's natives (Ext/ChatService/ChatServiceNatives.cpp, ChatServiceMailNatives.cpp).
JNIEXPORT jobjectArray JNICALL Java_com_fernwick_chatservice_host_GameHost_getChatLangArray(JNIEnv*, jobject);
// The GameHost functions have a jobject as second parameter, the object on which an instance
// method was called, where the functions of Native have a jclass, as static methods do.
// Registration compares name and signature but not whether the Java method is static, so changing
// that in Java alone still binds and then delivers the other kind of reference here.
JNIEXPORT jobjectArray JNICALL Java_com_fernwick_chatservice_host_GameHost_getUserInfoArray(JNIEnv*, jobject, jint);
// A jobjectArray does not tell the type of its elements; only the signature in the table does,
// here an array of MsgItem. When such a model class is renamed or moved in Java, the row has to
// change even though this declaration stays the same.
JNIEXPORT jobjectArray JNICALL Java_com_fernwick_chatservice_host_GameHost_getChatInfoArray(JNIEnv*, jobject, jint, jstring);
JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getLang(JNIEnv*, jobject, jstring);
// The digit in the name gives the number of strings after the first one: getLang1ByKey takes two
// strings in all, getLang2ByKey three and getLang3ByKey four. It has nothing to do with JNI's
// escapes, such as _1 for an underscore in a Java name, because those begin with an underscore.
JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getLang1ByKey(JNIEnv*, jobject, jstring, jstring);
JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getLang2ByKey(JNIEnv*, jobject, jstring, jstring, jstring);
JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getLang3ByKey(JNIEnv*, jobject, jstring, jstring, jstring, jstring);
JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getNameById(JNIEnv*, jobject, jstring);
JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getPropById(JNIEnv*, jobject, jstring, jstring);
JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getPicByType(JNIEnv*, jobject, jint, jint);
JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getPointByIndex(JNIEnv*, jobject, jint);
// The two ints give the signature (II), as for getPicByType above. getPointByIndex has one int and
// a Java name of its own, so the two are not overloads and need no signature suffix in their
// symbols.
JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getPointByMapTypeAndIndex(JNIEnv*, jobject, jint, jint);
JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getCustomHeadPicUrl(JNIEnv*, jobject, jstring, jint);
JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getCustomHeadPic(JNIEnv*, jobject, jstring);
JNIEXPORT jint JNICALL Java_com_fernwick_chatservice_host_GameHost_getHonorRank(JNIEnv*, jobject, jint);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_sendChatMessage(JNIEnv*, jobject, jstring, jint, jint, jint);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_sendHornMessage(JNIEnv*, jobject, jstring, jboolean, jstring);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_requestChatMsg(JNIEnv*, jobject, jint);
// Three ints follow one another before the string, and only their position tells them apart.
// Exchanging two of them in the Java method leaves the signature (III and the string type)
// unchanged, so nothing would report that the values now arrive in the wrong places.
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_getMsgBySeqId(JNIEnv*, jobject, jint, jint, jint, jstring);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_postCurChannel(JNIEnv*, jobject, jint);
JNIEXPORT jint JNICALL Java_com_fernwick_chatservice_host_GameHost_getHornBanedTime(JNIEnv*, jobject);
JNIEXPORT jint JNICALL Java_com_fernwick_chatservice_host_GameHost_isHornEnough(JNIEnv*, jobject);
JNIEXPORT jboolean JNICALL Java_com_fernwick_chatservice_host_GameHost_isCornEnough(JNIEnv*, jobject, jint);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_getMultiUserInfo(JNIEnv*, jobject, jstring);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_callXCApi(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_shieldPlayer(JNIEnv*, jobject, jstring);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_unShieldPlayer(JNIEnv*, jobject, jstring, jstring);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_banPlayerByIndex(JNIEnv*, jobject, jstring, jint);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_unBanPlayer(JNIEnv*, jobject, jstring);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_joinAnnounceInvitation(JNIEnv*, jobject, jstring);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_reportCustomHeadImg(JNIEnv*, jobject, jstring);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_reportPlayerChatContent(JNIEnv*, jobject, jstring, jstring);
// Five strings in a row make order the only protection against mixing them up: the compiler and
// the VM accept them in any order. Keep the order equal in Java, here and in the definition.
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_translateOptimize(JNIEnv*, jobject, jstring, jstring, jstring, jstring, jstring);
// The unusual spelling is part of the binding, as in getHornBanedTime, deleteMutiMail and
// rewardMutiMail. Correcting it on one side only makes the VM miss the method, RegisterNatives
// fail for GameHost, and hvrRegisterNatives return false.
JNIEXPORT jboolean JNICALL Java_com_fernwick_chatservice_host_GameHost_canTransalteByLua(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_translateMsgByLua(JNIEnv*, jobject, jstring, jstring);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_sendMessage(JNIEnv*, jobject, jstring);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_onTextChanged(JNIEnv*, jobject, jstring);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_onBackPressed(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_setTarvelViewHeight(JNIEnv*, jobject, jint, jint);
// Five strings and a flag here, four strings and a flag in setActionAfterResumeNew. Because the
// Java names differ, the short form of the symbol is enough; for overloaded Java natives JNI adds
// two underscores and the argument types to the name.
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_setActionAfterResume(JNIEnv*, jobject, jstring, jstring, jstring, jstring, jstring, jboolean);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_setActionAfterResumeNew(JNIEnv*, jobject, jstring, jstring, jstring, jstring, jboolean);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_onResume(JNIEnv*, jobject, jint);
// The element class of the returned array is MailData from the package model/mail, one level
// deeper than the classes of the three chat arrays. The full path appears in the signature, so it
// has to follow a move of that class.
JNIEXPORT jobjectArray JNICALL Java_com_fernwick_chatservice_host_GameHost_getMailDataArray(JNIEnv*, jobject, jint);
// This is the one GameHost function with a long. Where a jlong fills two 32-bit registers, as on
// 32-bit ARM, declaring it as jint on one side would not just cut the value but can shift the
// arguments that come after it.
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_transportMailInfo(JNIEnv*, jobject, jlong);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_readMail(JNIEnv*, jobject, jstring, jint);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_readChatMail(JNIEnv*, jobject, jstring, jboolean);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_requestMoreMail(JNIEnv*, jobject, jstring, jstring, jint);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_getUpdateMail(JNIEnv*, jobject, jstring);
// The longest parameter list here: five strings, a flag, an int and two more strings, nine Java
// arguments and eleven C++ parameters with the environment and the object. The row repeats that as
// the string type five times, then ZI, then the string type twice. Count the types in this way
// whenever a parameter is added or removed.
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_sendMailMsg(JNIEnv*, jobject, jstring, jstring, jstring, jstring, jstring, jboolean, jint, jstring, jstring);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_searchPlayer(JNIEnv*, jobject, jstring);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_getAllianceMember(JNIEnv*, jobject);
// The two ints come before the two strings, while deleteMutiMail has only the two strings. Their
// names differ, so each needs its own row and neither can stand in for the other.
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_deleteSingleMail(JNIEnv*, jobject, jint, jint, jstring, jstring);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_deleteMutiMail(JNIEnv*, jobject, jstring, jstring);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_rewardMutiMail(JNIEnv*, jobject, jstring, jstring);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_postUnreadMailNum(JNIEnv*, jobject, jint);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_changeMailListSwitch(JNIEnv*, jobject, jboolean);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_testMailCommand(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_createChatRoom(JNIEnv*, jobject, jstring, jstring, jstring, jstring);
// Selecting, inviting and kicking members share one signature of three strings. The name in the
// row is what leads to the right function, so a wrong address here would, for example, turn an
// invitation into a removal without any error at registration.
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_selectChatRoomMember(JNIEnv*, jobject, jstring, jstring, jstring);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_inviteChatRoomMember(JNIEnv*, jobject, jstring, jstring, jstring);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_kickChatRoomMember(JNIEnv*, jobject, jstring, jstring, jstring);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_quitChatRoom(JNIEnv*, jobject, jstring);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_modifyChatRoomName(JNIEnv*, jobject, jstring, jstring);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_getChatRoomMsgRecord(JNIEnv*, jobject, jstring, jint, jint);
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_sendChatRoomMsg(JNIEnv*, jobject, jstring, jstring, jstring);
// The 2 at the end belongs to the Java method name and must be kept. The second parameter is a
// jobject, as for the GameHost functions, so the Java method is expected to be an instance method.
JNIEXPORT void JNICALL Java_com_helpshift_HelpshiftBridge_helpshiftSessionEnded2(JNIEnv*, jobject);
// From here to nativeEnableQueryHistoryPurchase the class is Native again, and the rows are at the
// end of the Native table, not beside those of GameHost.
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeNstorePaymentSuccess(JNIEnv*, jclass, jstring, jstring, jstring);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeCafebazaarPaymentSuccess(JNIEnv*, jclass, jstring, jstring,
                                                                               jstring, jstring);
// The store functions differ in how many strings they take: three for nativeNstorePaymentSuccess,
// four for nativeCafebazaarPaymentSuccess, six here and seven for nativeTencentPaymentSuccess. The
// signature has to name the string type exactly that often, or it will not match a Java method
// with the same parameters.
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeAmazonPaymentSuccess(JNIEnv*, jclass, jstring, jstring, jstring,
                                                                           jstring, jstring, jstring);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeTencentPaymentSuccess(JNIEnv*, jclass, jstring, jstring,
                                                                            jstring, jstring, jstring, jstring, jstring);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeEnableQueryHistoryPurchase(JNIEnv*, jclass);
// PayGoogle lies directly in com/halvaren, whereas MyGooglePlusUtil lies in com/halvaren/util. The
// missing package part is right in both the symbol and the class list.
JNIEXPORT void JNICALL Java_com_halvaren_PayGoogle_nativeCallPayInfo(JNIEnv*, jclass, jstring);
}

namespace {

// One Java class with the natives to bind to it. The members only point to string literals and to
// the constant tables below, which live as long as the library is loaded, so nothing is copied or
// freed.
struct NativeClass {
    // FindClass wants the name with slashes between the packages, org/tarvel/ext/Native and not
    // org.tarvel.ext.Native, and without the leading L and closing semicolon that class names have
    // inside a signature.
    const char* className;
    const JNINativeMethod* methods;
    // A pointer to a table no longer knows the table's length, so it is kept here. It is a jint
    // because that is the type RegisterNatives takes.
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

// In a signature the arguments stand in parentheses and the result behind them. For
// nativeReplyFromBytes, ([BII)J reads as a byte array, two ints and a long result, matching
// jbyteArray, jint, jint and jlong. Primitive types are single letters, while a class needs L, its
// path and a semicolon; dropping the semicolon spoils the signature.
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
// RegisterNatives works on one class at a time, so a class with a single native still needs a
// table and a line in the class list. A table that is missing from that list is never handed to
// the VM.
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
// Kept apart from the Native table although both classes share the package org/tarvel/ext: the
// names in one table are looked up in one class only.
const JNINativeMethod kCppCallJavaMethods[] = {
    {const_cast<char*>("onBranchLinkUrlCreated"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_CppCallJava_onBranchLinkUrlCreated)},
};
// The int argument gives (I)V. TarvelRenderer and TarvelHelper share the package org/tarvel/lib
// but are two classes, hence two tables with one row each.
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
    {const_cast<char*>("nativeGetFBLikeUrl"), const_cast<char*>("()Ljava/lang/String;"),
     reinterpret_cast<void*>(&Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeGetFBLikeUrl)},
};
// Game-service sign-in.
const JNINativeMethod kGooglePlusMethods[] = {
    {const_cast<char*>("nativeSetIsLogin"), const_cast<char*>("(ZLjava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_halvaren_util_MyGooglePlusUtil_nativeSetIsLogin)},
};

// The Java chat and mail interface.
const JNINativeMethod kGameHostMethods[] = {
    {const_cast<char*>("getChatLangArray"), const_cast<char*>("()[Lcom/fernwick/chatservice/model/LanguageItem;"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getChatLangArray)},
    {const_cast<char*>("getUserInfoArray"), const_cast<char*>("(I)[Lcom/fernwick/chatservice/model/UserInfo;"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getUserInfoArray)},
    {const_cast<char*>("getChatInfoArray"), const_cast<char*>("(ILjava/lang/String;)[Lcom/fernwick/chatservice/model/MsgItem;"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getChatInfoArray)},
    {const_cast<char*>("getLang"), const_cast<char*>("(Ljava/lang/String;)Ljava/lang/String;"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getLang)},
    {const_cast<char*>("getLang1ByKey"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getLang1ByKey)},
    {const_cast<char*>("getLang2ByKey"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getLang2ByKey)},
    {const_cast<char*>("getLang3ByKey"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getLang3ByKey)},
    {const_cast<char*>("getNameById"), const_cast<char*>("(Ljava/lang/String;)Ljava/lang/String;"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getNameById)},
    {const_cast<char*>("getPropById"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getPropById)},
    {const_cast<char*>("getPicByType"), const_cast<char*>("(II)Ljava/lang/String;"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getPicByType)},
    {const_cast<char*>("getPointByIndex"), const_cast<char*>("(I)Ljava/lang/String;"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getPointByIndex)},
    {const_cast<char*>("getPointByMapTypeAndIndex"), const_cast<char*>("(II)Ljava/lang/String;"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getPointByMapTypeAndIndex)},
    {const_cast<char*>("getCustomHeadPicUrl"), const_cast<char*>("(Ljava/lang/String;I)Ljava/lang/String;"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getCustomHeadPicUrl)},
    {const_cast<char*>("getCustomHeadPic"), const_cast<char*>("(Ljava/lang/String;)Ljava/lang/String;"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getCustomHeadPic)},
    {const_cast<char*>("getHonorRank"), const_cast<char*>("(I)I"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getHonorRank)},
    {const_cast<char*>("sendChatMessage"), const_cast<char*>("(Ljava/lang/String;III)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_sendChatMessage)},
    {const_cast<char*>("sendHornMessage"), const_cast<char*>("(Ljava/lang/String;ZLjava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_sendHornMessage)},
    {const_cast<char*>("requestChatMsg"), const_cast<char*>("(I)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_requestChatMsg)},
    {const_cast<char*>("getMsgBySeqId"), const_cast<char*>("(IIILjava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getMsgBySeqId)},
    {const_cast<char*>("postCurChannel"), const_cast<char*>("(I)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_postCurChannel)},
    {const_cast<char*>("getHornBanedTime"), const_cast<char*>("()I"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getHornBanedTime)},
    {const_cast<char*>("isHornEnough"), const_cast<char*>("()I"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_isHornEnough)},
    {const_cast<char*>("isCornEnough"), const_cast<char*>("(I)Z"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_isCornEnough)},
    {const_cast<char*>("getMultiUserInfo"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getMultiUserInfo)},
    {const_cast<char*>("callXCApi"), const_cast<char*>("()V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_callXCApi)},
    {const_cast<char*>("shieldPlayer"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_shieldPlayer)},
    {const_cast<char*>("unShieldPlayer"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_unShieldPlayer)},
    {const_cast<char*>("banPlayerByIndex"), const_cast<char*>("(Ljava/lang/String;I)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_banPlayerByIndex)},
    {const_cast<char*>("unBanPlayer"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_unBanPlayer)},
    {const_cast<char*>("joinAnnounceInvitation"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_joinAnnounceInvitation)},
    {const_cast<char*>("reportCustomHeadImg"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_reportCustomHeadImg)},
    {const_cast<char*>("reportPlayerChatContent"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_reportPlayerChatContent)},
    {const_cast<char*>("translateOptimize"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_translateOptimize)},
    {const_cast<char*>("canTransalteByLua"), const_cast<char*>("()Z"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_canTransalteByLua)},
    {const_cast<char*>("translateMsgByLua"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_translateMsgByLua)},
    {const_cast<char*>("sendMessage"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_sendMessage)},
    {const_cast<char*>("onTextChanged"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_onTextChanged)},
    {const_cast<char*>("onBackPressed"), const_cast<char*>("()V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_onBackPressed)},
    {const_cast<char*>("setTarvelViewHeight"), const_cast<char*>("(II)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_setTarvelViewHeight)},
    {const_cast<char*>("setActionAfterResume"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_setActionAfterResume)},
    {const_cast<char*>("setActionAfterResumeNew"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_setActionAfterResumeNew)},
    {const_cast<char*>("onResume"), const_cast<char*>("(I)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_onResume)},
    {const_cast<char*>("getMailDataArray"), const_cast<char*>("(I)[Lcom/fernwick/chatservice/model/mail/MailData;"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getMailDataArray)},
    {const_cast<char*>("transportMailInfo"), const_cast<char*>("(J)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_transportMailInfo)},
    {const_cast<char*>("readMail"), const_cast<char*>("(Ljava/lang/String;I)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_readMail)},
    {const_cast<char*>("readChatMail"), const_cast<char*>("(Ljava/lang/String;Z)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_readChatMail)},
    {const_cast<char*>("requestMoreMail"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;I)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_requestMoreMail)},
    {const_cast<char*>("getUpdateMail"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getUpdateMail)},
    {const_cast<char*>("sendMailMsg"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ZILjava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_sendMailMsg)},
    {const_cast<char*>("searchPlayer"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_searchPlayer)},
    {const_cast<char*>("getAllianceMember"), const_cast<char*>("()V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getAllianceMember)},
    {const_cast<char*>("deleteSingleMail"), const_cast<char*>("(IILjava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_deleteSingleMail)},
    {const_cast<char*>("deleteMutiMail"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_deleteMutiMail)},
    {const_cast<char*>("rewardMutiMail"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_rewardMutiMail)},
    {const_cast<char*>("postUnreadMailNum"), const_cast<char*>("(I)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_postUnreadMailNum)},
    {const_cast<char*>("changeMailListSwitch"), const_cast<char*>("(Z)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_changeMailListSwitch)},
    {const_cast<char*>("testMailCommand"), const_cast<char*>("()V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_testMailCommand)},
    {const_cast<char*>("createChatRoom"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_createChatRoom)},
    {const_cast<char*>("selectChatRoomMember"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_selectChatRoomMember)},
    {const_cast<char*>("inviteChatRoomMember"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_inviteChatRoomMember)},
    {const_cast<char*>("kickChatRoomMember"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_kickChatRoomMember)},
    {const_cast<char*>("quitChatRoom"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_quitChatRoom)},
    {const_cast<char*>("modifyChatRoomName"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_modifyChatRoomName)},
    {const_cast<char*>("getChatRoomMsgRecord"), const_cast<char*>("(Ljava/lang/String;II)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_getChatRoomMsgRecord)},
    {const_cast<char*>("sendChatRoomMsg"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_com_fernwick_chatservice_host_GameHost_sendChatRoomMsg)},
};
// The support kit's bridge.
const JNINativeMethod kHelpshiftBridgeMethods[] = {
    {const_cast<char*>("helpshiftSessionEnded2"), const_cast<char*>("()V"),
     reinterpret_cast<void*>(&Java_com_helpshift_HelpshiftBridge_helpshiftSessionEnded2)},
};

// Joins the thirteen tables to their classes. The count comes from std::size, for example 2 for
// kHvrMethods, so a new row in a table is included without a change here; a new class needs a new
// line. std::size needs the array itself and its known length, so the tables have to be defined
// above this list. The class name, the table and the count on a line must belong together: a count
// taken from a longer table would make the VM read past the end of the shorter one.
const NativeClass kNativeClasses[] = {
    {"org/tarvel/ext/Native", kNativeMethods, static_cast<jint>(std::size(kNativeMethods))},
    {"org/fernwick/hvr/HVR", kHvrMethods, static_cast<jint>(std::size(kHvrMethods))},
    {"org/tarvel/ext/CppCallJava", kCppCallJavaMethods, static_cast<jint>(std::size(kCppCallJavaMethods))},
    {"org/tarvel/lib/TarvelRenderer", kTarvelRendererMethods, static_cast<jint>(std::size(kTarvelRendererMethods))},
    {"org/tarvel/lib/TarvelHelper", kTarvelHelperMethods, static_cast<jint>(std::size(kTarvelHelperMethods))},
    {"org/fernwick/hvr/Net", kNetNativeMethods, static_cast<jint>(std::size(kNetNativeMethods))},
    {"org/fernwick/hvr/Jni", kJniMethods, static_cast<jint>(std::size(kJniMethods))},
    {"org/fernwick/drav/tesmar/sns/FBUtil", kFBUtilMethods, static_cast<jint>(std::size(kFBUtilMethods))},
    {"com/halvaren/util/MyGooglePlusUtil", kGooglePlusMethods, static_cast<jint>(std::size(kGooglePlusMethods))},
    {"org/fernwick/hvr/Payment", kPaymentMethods, static_cast<jint>(std::size(kPaymentMethods))},
    {"com/halvaren/PayGoogle", kPayGoogleMethods, static_cast<jint>(std::size(kPayGoogleMethods))},
    {"com/fernwick/chatservice/host/GameHost", kGameHostMethods, static_cast<jint>(std::size(kGameHostMethods))},
    {"com/helpshift/HelpshiftBridge", kHelpshiftBridgeMethods, static_cast<jint>(std::size(kHelpshiftBridgeMethods))},
};

}  // namespace

// Returns true only if each listed class was found and accepted its table. False does not mean
// that nothing was bound: if GameHost alone is missing, the other twelve classes are registered
// and the result is still false. Which class failed can be read from the log.
bool hvrRegisterNatives(JNIEnv* env) {
    // Without an environment no JNI call is possible, so the function ends before the first lookup
    // and writes nothing to the log.
    if (!env) return false;
    // Starts as true and is only ever set to false, so a later success cannot hide an earlier
    // failure.
    bool allRegistered = true;
    for (const NativeClass& entry : kNativeClasses) {
        // The lookup uses the class loader of the Java code that called in. On a thread that was
        // created natively and then attached there is no such caller, and the system loader used
        // instead does not know the app's own classes, so they would be reported as not found. The
        // result is a local reference, deleted at the end of the round.
        jclass classID = env->FindClass(entry.className);
        if (!classID) {
            // A failed FindClass leaves a Java exception pending, and JNI forbids most further
            // calls, FindClass among them, while one is pending. The exception therefore has to be
            // dealt with before the loop asks for the next class.
            engine::JniHelper::checkException(env);
            engine::logMessage("hvrRegisterNatives: class %s not found", entry.className);
            allRegistered = false;
            // There is no reference to delete when the lookup gave null, so the rest of the round
            // can be skipped.
            continue;
        }
        // JNI_OK is 0 and errors are negative. One row whose name and signature fit no native
        // method of the class is enough to make the call fail, so the message below names the
        // class while the faulty row has to be found in its table.
        if (env->RegisterNatives(classID, entry.methods, entry.count) != JNI_OK) {
            // A method that is not found raises NoSuchMethodError in addition to the error code.
            // Like the failed lookup above, it must not stay pending when the next round begins.
            engine::JniHelper::checkException(env);
            engine::logMessage("hvrRegisterNatives: natives of %s not registered", entry.className);
            // No continue follows here, unlike after a failed lookup: the class was found, so its
            // reference still has to be deleted below.
            allRegistered = false;
        }
        // Reached after success and after a refused table alike. Otherwise the references would
        // add up over the thirteen rounds until control returned to Java, and JNI promises room
        // for only 16 local references unless more are requested. The bindings stay in place,
        // since they belong to the class and not to this reference.
        env->DeleteLocalRef(classID);
    }
    // The caller decides what a partial result means; nothing that was bound before a failure is
    // undone here.
    return allRegistered;
}
