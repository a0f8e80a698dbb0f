/*
 * Looks up a weapon's armoury text by its catalogue name and returns it in the device's language.
 * The table is keyed by the `name` of the specs that GunSpecs and GearSpecs return, so a weapon
 * renamed there needs the same change here.
 */
#include "content/weapons/descriptions.h"

#include <map>

#include "content/ui/kit.h"

namespace anvil {

std::string DescribeWeapon(const std::string& name) {
    // Built on the first call and kept. Keys are compared exactly, capitals, spaces and dots
    // included: "ak" is found, "AK" is not. Each value holds the Chinese line, then the English
    // one.
    static const std::map<std::string, Words> lines = {
        {"RK-44", {"突击步枪，远近皆宜", "Assault rifle, good at any range"}},
        {"SL-DEFENDER", {"卡宾枪，射速高，后坐力小", "Carbine that fires fast and kicks little"}},
        {"76 EAGLE", {"泵动霰弹枪，近距离致命", "Pump shotgun, deadly at close range"}},
        {"SIGNAL DMR", {"带瞄准镜的半自动步枪", "Self-loading rifle with a scope"}},
        {"RECON LRR", {"栓动狙击步枪", "Bolt-action sniper rifle"}},
        {"M1", {"半自动步枪，两发制敌", "Self-loading rifle: two hits kill"}},
        {"ak", {"突击步枪，威力大，后坐力也大", "Assault rifle that hits and kicks hard"}},
        {"sten5-S", {"消音冲锋枪，不暴露位置", "Silenced submachine gun: keeps you hidden"}},
        {"Bren Gun", {"轻机枪，换弹较慢", "Light machine gun, slow to reload"}},
        {"Type38", {"栓动步枪，射程远", "Bolt-action rifle with a long reach"}},
        {"Kar98k", {"栓动步枪，一发制敌", "Bolt-action rifle: one hit kills"}},
        {"AWP", {"狙击步枪，一发制敌", "Sniper rifle: one hit kills"}},
        {"Barrett", {"重型狙击步枪，可穿甲", "Heavy sniper rifle that pierces armour"}},
        {"S-IND7", {"手枪，出枪迅速", "Pistol, quick to draw"}},
        {"FRAG", {"破片手榴弹", "Hand grenade"}},
        {"SPEARHEAD", {"短引信木柄手榴弹", "Stick grenade with a short fuse"}},
        {"MEDIPACK", {"扔下后治疗附近的士兵", "Drop it to heal the soldiers round it"}},
        {"AMMO BAG", {"扔下后为附近的士兵补充弹药", "Drop it to resupply the soldiers round it"}},
        {"WRENCH", {"修理载具，也可近战", "Repairs vehicles, and serves as a club"}},
        {"KNIFE", {"无声的近战武器", "Silent, at arm's length"}},
        {"BINOCULARS", {"观察远处的敌人", "For watching the enemy from afar"}},
        {"N.V. GOGGLES", {"夜视仪，选中即可开关", "Night vision: select it to switch it on and off"}},
        {"SUPER WRENCH", {"金色的扳手", "The wrench, in gold"}},
        {"BEU AW1", {"反载具火箭筒，占两个栏位", "Rocket launcher against vehicles; takes two slots"}},
        {"JAVELIN", {"瞄准载具即可锁定，占两个栏位", "Aim at a vehicle to lock on; takes two slots"}},
    };
    const auto line = lines.find(name);
    // The language is chosen at each call, not when the map is built. A name without a line gives
    // an empty text and no error, so a forgotten entry shows up merely as a blank.
    return line == lines.end() ? "" : line->second.Local();
}

}  // namespace anvil
