#pragma once

// Notifications of the lord's equipment workshop.
namespace notice {

// "user.equip" made a piece: its job is in the forge queue.
constexpr char kEquipCreateEnd[] = "equip.create.end";
// "user.equip" made a piece at once for gold.
constexpr char kEquipInstantCreateEnd[] = "equip.instant.create.end";
// Materials or parts were combined.
constexpr char kMateCreateEnd[] = "msg.mate.crt.end";
// Combining materials or parts was refused by the server.
constexpr char kMateCreateFailed[] = "msg.mate.crt.fail";
// A piece was destroyed and its materials given back.
constexpr char kDestroyEquipment[] = "msg.destroy.equipment";
// A piece was put on; object: its uuid (engine string).
constexpr char kEquipPutOn[] = "equip.puton.msg";
// A piece was taken off; object: its uuid.
constexpr char kEquipTakeOff[] = "equip.takeoff.msg";
// A put-on or take-off reply came (either outcome).
constexpr char kEquipCloseView[] = "equip.close.view";
// A part was installed into a piece or removed from it.
constexpr char kUpdateEquipPart[] = "msg.update.equip.part";
// The forge's making was cancelled.
constexpr char kEquipCancel[] = "equip.cancel";
// The recipe list's unfolded row changed.
constexpr char kEquipSelDataRefresh[] = "equip.sel.data.refresh";
// The manufacture dialog's quality, material and slot cells; object: the index, or [quality, item].
constexpr char kEquipQualitySelect[] = "msg_equip_quality_select";
constexpr char kEquipMaterialSelect[] = "msg_equip_material_select";
constexpr char kEquipSlotSelect[] = "msg_equip_slot_select";
// The warehouse's tab or selection changed; object: none, or [row string, slot].
constexpr char kWareroomDes[] = "equip.materials.wareroom.des";
// A part was chosen in the put-on view; object: the column cell.
constexpr char kSelectEquipItem[] = "msg.select.equip.item";
// A synthesis strip cell was chosen; object: the cell.
constexpr char kEquipmentSyn[] = "equipment_syn";

}  // namespace notice
