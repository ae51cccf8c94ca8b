/*
 * Receives purchase results from Java through JNI and forwards them to the purchase controller
 * singleton. Any text arguments become std::string while the lambda is being built,
 * HVRConfigBridge passes the lambda on, and the controller is looked up when it runs. No state is
 * kept here and nothing is returned to Java, so a caller is not told whether or when its purchase
 * was handled. One callback addresses the game controller instead.
 */
#include <jni.h>

#include <string>

#include "Engine.h"
#include "Ext/HVRConfigBridge.h"
#include "controller/HVRGameController.h"
#include "controller/HVRPayController.h"

// The store's entry points. Java calls them on its own threads: each takes its texts here and
// hands the work to the main thread, where the purchase controller runs.
using engine::JniHelper;

namespace {

// Has to run inside the native call: a jstring is a local reference, valid just on the calling
// thread and until the call returns, so a lambda capturing the jstring itself would hold a dead
// reference on the main thread.
std::string text(JNIEnv* env, jstring value) { return JniHelper::jstring2string(env, value); }

// Called inside the lambdas rather than before them, so getInstance() runs on the main thread too.
HVRPayController* pay() { return HVRPayController::getInstance(); }

}  // namespace

extern "C" {

// The exported name ties the function to its Java method, here nativeCallPaySuccess of
// org.fernwick.hvr.Payment. Renaming one side alone still builds and fails when Java makes the
// call.
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Payment_nativeCallPaySuccess(JNIEnv* env, jclass, jstring orderId,
                                                                        jstring purchaseTime, jstring productId,
                                                                        jstring signedData, jstring signature) {
    HVRConfigBridge::runOnMainThread([order = text(env, orderId), time = text(env, purchaseTime),
                                      product = text(env, productId), data = text(env, signedData),
                                      sign = text(env, signature)] {
        // All five values are strings, so the compiler cannot catch a swapped pair; they go on in
        // the order of the Java parameters.
        pay()->onGooglePaySuccess(order, time, product, data, sign);
    });
}

// The second Java argument, a text, is left unnamed and goes no further; the controller receives
// the number alone.
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Payment_nativeCallPayFailed(JNIEnv*, jclass, jint code, jstring) {
    HVRConfigBridge::runOnMainThread([code] { pay()->onGooglePayFailed(static_cast<int>(code)); });
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeAndroidPaymentFail(JNIEnv*, jclass) {
    HVRConfigBridge::runOnMainThread([] { pay()->setPayState(0); });
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeTstorePaymentSuccess(JNIEnv* env, jclass, jstring txid,
                                                                           jstring signData, jstring offerId) {
    HVRConfigBridge::runOnMainThread([tx = text(env, txid), sign = text(env, signData), offer = text(env, offerId)] {
        pay()->callPaymentTstoreSendGoods(tx, sign, offer);
    });
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeNstorePaymentSuccess(JNIEnv* env, jclass, jstring paymentSeq,
                                                                           jstring nonce, jstring offerId) {
    HVRConfigBridge::runOnMainThread([seq = text(env, paymentSeq), once = text(env, nonce), offer = text(env, offerId)] {
        pay()->callPaymentNstoreSendGoods(seq, once, offer);
    });
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeCafebazaarPaymentSuccess(JNIEnv* env, jclass, jstring orderId,
                                                                               jstring token, jstring sku,
                                                                               jstring offerId) {
    HVRConfigBridge::runOnMainThread([order = text(env, orderId), purchase = text(env, token), item = text(env, sku),
                                      offer = text(env, offerId)] {
        // Two captures are renamed on the way, token to purchase and sku to item, but the order is
        // still that of the Java parameters.
        pay()->callPaymentCafebazaarSendGoods(order, purchase, item, offer);
    });
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeAmazonPaymentSuccess(JNIEnv* env, jclass, jstring productType,
                                                                           jstring purchaseTime, jstring sku,
                                                                           jstring userId, jstring orderId,
                                                                           jstring offerId) {
    HVRConfigBridge::runOnMainThread([type = text(env, productType), time = text(env, purchaseTime),
                                      item = text(env, sku), user = text(env, userId), order = text(env, orderId),
                                      offer = text(env, offerId)] {
        pay()->callPaymentAmazonSendGoods(type, time, item, user, order, offer);
    });
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeTencentPaymentSuccess(JNIEnv* env, jclass, jstring orderId,
                                                                            jstring openid, jstring openkey,
                                                                            jstring pf, jstring pfkey, jstring offerId,
                                                                            jstring ysdk) {
    HVRConfigBridge::runOnMainThread([order = text(env, orderId), id = text(env, openid), key = text(env, openkey),
                                      platform = text(env, pf), platformKey = text(env, pfkey),
                                      offer = text(env, offerId), sdk = text(env, ysdk)] {
        // The offer comes next to last here, whereas the other callbacks that carry one end with
        // it.
        pay()->callPaymentTencentSendGoods(order, id, key, platform, platformKey, offer, sdk);
    });
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeEnableQueryHistoryPurchase(JNIEnv*, jclass) {
    HVRConfigBridge::runOnMainThread([] { HVRGameController::getInstance()->enableQueryHistoryPurchase(); });
}

JNIEXPORT void JNICALL Java_com_halvaren_PayGoogle_nativeCallPayInfo(JNIEnv* env, jclass, jstring priceList) {
    // The list goes on as one unparsed text.
    HVRConfigBridge::runOnMainThread([list = text(env, priceList)] { pay()->setPriceList(list); });
}

}  // extern "C"
