#!/usr/bin/env python3
"""Writes scenes/arena.json: the rpg sample's arena (read from games/rpg/scenes/arena.json) with the
spell-master hero, the skill book, the skill slots, the talent tree and their screens in place of
the plain hero, its attack button and the bag. Run from anywhere: python3
games/spells/tools/make_scene.py. Needs only the standard library.
"""
import json, os
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
src = open(os.path.join(ROOT, '..', 'rpg', 'scenes', 'arena.json')).read()
def strip(t):
    out=[];
    for line in t.split('\n'):
        # strip // comments outside strings (scene has none inside strings with //)
        i=line.find('//')
        if i>=0 and line[:i].count('"')%2==0: line=line[:i]
        out.append(line)
    return '\n'.join(out)
d = json.loads(strip(src))
ents = d['entities']
def find(lst, name):
    for e in lst:
        if e.get('name')==name: return e
    raise KeyError(name)
def rect(size, anchor, pos, pivot=(0.5,0.5)):
    return {"type":"RectTransform","fields":{"size":list(size),"pivot":list(pivot),"anchored":True,"anchorMin":list(anchor),"anchorMax":list(anchor),"anchoredPosition":list(pos)}}
def local_rect(size, pivot=(0.5,0.5)):
    return {"type":"RectTransform","fields":{"size":list(size),"pivot":list(pivot)}}
def text(t, size=24, color=(1,1,1,0.95), align=4):
    return {"type":"Text","fields":{"text":t,"fontSize":size,"alignment":align,"color":list(color),"raycastTarget":False}}
def image(color, raycast=False, sprite=None, extra=None):
    f={"color":list(color),"raycastTarget":raycast}
    if sprite: f["sprite"]=sprite
    if extra: f.update(extra)
    return {"type":"Image","fields":f}

# Managers: no bag, no chest loot glue: the skill book makes the chests' items.
ents[:] = [e for e in ents if e.get('name') not in ('InventoryManager','ChestLoot','Keyboard')]
presets = [
  {"_Names":["Rinch","Haymaker"],"_MainAnimation":"RegulerMaleAttack","_Sprite":"sprites/Fist","_HitSound":"sounds/hit.wav","_Recources":"Gain","_MinDamage":14,"_MaxDamage":24,"_MinCriticleDamage":30,"_MaxCriticleDamage":45,"_CriticleChance":30},
  {"_Names":["Pistal","Sparkshot"],"_MainAnimation":"PistalAttack","_Sprite":"sprites/Pistol","_UseSound":"sounds/click.wav","_HitSound":"sounds/hit.wav","_Recources":"Cost","_MinDamage":8,"_MaxDamage":16,"_MinCriticleDamage":0,"_MaxCriticleDamage":0,"_CriticleChance":0},
  {"_Names":["Arcane Blast","Star Burst"],"_MainAnimation":"HevyMaleAttack","_Sprite":"sprites/Blast","_UseSound":"sounds/heal.wav","_HitSound":"sounds/die.wav","_Recources":"Cost","_MinDamage":20,"_MaxDamage":35,"_MinCriticleDamage":0,"_MaxCriticleDamage":0,"_CriticleChance":0},
]
managers = [
 {"name":"EasySkillManager","components":[{"type":"EasySkillManager","fields":{"_Presets":presets,"_SkillItem":"templates/skill_item.json"}}]},
 {"name":"SkillManager","components":[{"type":"SkillManager","fields":{
   "_SkillsPresets":[{"_Name":"Fist","_UnlockedInLevel":1,"_CooldownTime":1.5,"_Image":"sprites/Fist"},{"_Name":"Pistol","_UnlockedInLevel":1,"_CooldownTime":0.8,"_Image":"sprites/Pistol"},{"_Name":"Blast","_UnlockedInLevel":1,"_CooldownTime":3,"_Image":"sprites/Blast"}],
   "_SlotsPresets":[{"_UnlockedInLevel":1,"_DefaultSkillIndex":0},{"_UnlockedInLevel":1,"_DefaultSkillIndex":1},{"_UnlockedInLevel":1,"_DefaultSkillIndex":2}]}}]},
 {"name":"TalentsManager","components":[{"type":"TalentsManager","fields":{"_TallentsPresets":[
   {"_Name":"Focus","_Description":"Mana flows a little faster.","_ParentIndex":0,"_DamageAmount":1},
   {"_Name":"Heavy Hands","_Description":"Fist skills strike harder.","_ParentIndex":0,"_DamageAmount":3},
   {"_Name":"Quick Draw","_Description":"Pistol skills fire sooner.","_ParentIndex":0,"_DamageAmount":2},
   {"_Name":"Iron Knuckles","_Description":"Critical fists hit harder still.","_ParentIndex":1,"_DamageAmount":5},
   {"_Name":"Starfall","_Description":"Blasts arc further.","_ParentIndex":2,"_DamageAmount":5}]}}]},
 {"name":"Skill slot unlocks","components":[{"type":"SkillSlotUnlocks"}]},
]
i = [k for k,e in enumerate(ents) if e.get('name')=='PoolManager'][0]
ents[i+1:i+1] = managers

# Desktop keys straight into the hub's second sources.
hub = find(ents,'InputHub')

# The hero.
hero = find(ents,'Hero')
comps = hero['components']
hero['layer'] = 2  # out of its own ground ray
comps[0]['fields']['_UseGravity'] = False  # the ground hold keeps it on the floor
hero['components'] = [comps[0], comps[1], {"type":"TopDownRPGPlayerSpellMaster","fields":{
  "MaxHealth":{"FloatValue":300},"Health":{"FloatValue":300},"DisableOnDie":False,
  "_MoveSpeed":{"Mode":1,"FloatObject":"values/hero_speed.json"},"_anim":"#heroModel"}},
  {"type":"EasySkillActiveWeaponObjectFromList","fields":{"_List":[{"_objList":["#fist"]},{"_objList":["#pistol"]},{"_objList":["#blaster"]}]}}]
model = find(hero['children'],'Model')
model['components'] = [c for c in model['components'] if c['type'] in ('MeshFilter','MeshRenderer','Animator')]
model['components'][2]['fields']['_Controller'] = 'animation/spell_master.json'
model['components'].append({"type":"EasySkillAnimationEventUnit"})
nose = find(hero['children'],'Nose')
def weapon_gun(id_, name, bullet, material, pitch):
    return {"id":id_,"name":name,"active":False,"position":[0.6,1.2,0.6],"components":[
        {"type":"MeshFilter","fields":{"mesh":"meshes/cube.json"}},
        {"type":"MeshRenderer","fields":{"material":material}},
        {"type":"EasySkillGun","fields":{"_BulletTemplate":{"Constance":"templates/"+bullet},"_firePoint":"#"+id_+"Point","_FireRate":{"FloatValue":0.5}}},
        {"type":"EasySkillAnimationEvent","fields":{"_OnAttack":[{"target":"#"+id_,"component":"EasySkillGun","operation":"Shoot"}]}}],
      "scale":[0.3,0.3,0.8],
      "children":[{"id":id_+"Point","name":"Fire point","position":[0,0,0.8],"rotation":[pitch,0,0]}]}
fist = {"id":"fist","name":"Fist","active":False,"position":[0,0.9,1.3],"components":[
   {"type":"BoxCollider3D","fields":{"_IsTrigger":True,"_Size":[2.6,1.6,1.8]}},
   {"type":"EasySkillDamageBox3D"}],
   "children":[{"name":"Glow","scale":[2.2,0.12,1.2],"components":[{"type":"MeshFilter","fields":{"mesh":"meshes/cube.json"}},{"type":"MeshRenderer","fields":{"material":"materials/weapon.json"}}]}]}
hero['children'] = [model, nose, fist, weapon_gun("pistol","Pistol","spark_shot.json","materials/arrow.json",-8), weapon_gun("blaster","Blaster","arcane_blast.json","materials/blast.json",-30)]

# Skill items lying in the world.
ground_items = [
 {"template":"templates/skill_item.json","name":"Skill item 0","position":[-6,0,-9],"components":[{"type":"EasySkillItem","fields":{"_Data":{"_Name":"Star Burst","_Damage":28,"_CriticleDamage":0,"_CriticleChance":0,"_PresetIndex":2}}}]},
 {"template":"templates/skill_item.json","name":"Skill item 1","position":[14,0,6],"components":[{"type":"EasySkillItem","fields":{"_Data":{"_Name":"Haymaker","_Damage":22,"_CriticleDamage":40,"_CriticleChance":25,"_PresetIndex":0}}}]},
]
ci = [k for k,e in enumerate(ents) if e.get('name')=='Chest'][0]
ents[ci+1:ci+1] = ground_items

# The interface.
canvas = find(ents,'Canvas')
play = find(canvas['children'],'Play window')
pc = play['children']
pc[:] = [c for c in pc if c.get('name')!='Attack']
def slot_button(k, pos, size):
    return {"id":"slot%d"%k,"name":"Skill slot %d"%k,"components":[
        rect((size,size),(1,0),pos), image((0.25,0.2,0.45,0.85),True),
        {"type":"Button"},{"type":"CanvasGroup"},
        {"type":"EasySkillUiTouchButton","fields":{"_Slot":"Skill%d"%k,"_LockSprite":"#slot%dLock"%k,"_image":"#slot%dIcon"%k}},
        {"type":"UiTouchButton","fields":{"_ButtonIndex":k}},
        {"type":"UiRPGSkillButton","fields":{"_SlotIndex":k,"_CooldownImage":"#slot%dCooldown"%k,"_CooldownText":"#slot%dCount"%k,"_SkillImage":"#slot%dBadge"%k}}],
      "children":[
        {"id":"slot%dIcon"%k,"name":"Icon","components":[local_rect((size*0.7,size*0.7)),image((1,1,1,1),False,"sprites/Fist")]},
        {"id":"slot%dLock"%k,"name":"Lock","active":False,"components":[local_rect((size*0.5,size*0.5)),image((1,1,1,1),False,"sprites/Lock")]},
        {"id":"slot%dCooldown"%k,"name":"Cooldown","components":[local_rect((size,size)),image((0,0,0,0.6),False,None,{"type":2,"fillMethod":2,"fillOrigin":2})]},
        {"id":"slot%dCount"%k,"name":"Count","components":[local_rect((size,40)),text("",30)]},
        {"id":"slot%dBadge"%k,"name":"Badge","position":[size/2-16,size/2-16,0],"components":[local_rect((24,24)),image((1,1,1,0.8),False,"sprites/Fist")]},
        {"name":"Key","components":[{"type":"RectTransform","fields":{"size":[40,30],"pivot":[0.5,0.5]}},text(str(k+1),18,(1,1,1,0.6))],"position":[-size/2+14,-size/2+14,0]}]}
slots = [slot_button(0,(-170,170),150), slot_button(1,(-370,110),120), slot_button(2,(-140,370),120)]
mana = {"name":"Mana","components":[rect((300,22),(0,1),(176,-166)),image((0.1,0.1,0.2,0.8))],"children":[
   {"name":"Fill","components":[local_rect((296,18)),image((0.3,0.5,1,1),False,None,{"type":2,"fillMethod":0}),{"type":"EasySkillManabarUi"}]},
   {"name":"Label","components":[local_rect((296,18)),text("Mana",16)]}]}
pickup = {"id":"pickup","name":"Pick up","components":[rect((170,70),(1,0),(-380,290)),image((0.2,0.6,0.3,0.9),True),{"type":"Button"},{"type":"UiTouchPickupButton"}],
   "children":[{"name":"Label","components":[local_rect((170,40)),text("Pick up",26)]}]}
talents_button = {"name":"Talents button","components":[rect((170,60),(0.5,0),(0,50)),image((0.45,0.35,0.1,0.9),True),{"type":"Button","fields":{"onClick":[{"target":"#talentsUi","component":"TalentsManagerUi","operation":"OpenTallentManager"}]}}],
   "children":[{"name":"Label","components":[local_rect((170,40)),text("Talents",26)]}]}
item_window = {"id":"itemWindow","name":"Skill item window","active":False,"components":[rect((380,200),(0.5,1),(0,-130)),image((0.08,0.08,0.15,0.85))],"children":[
   {"id":"itemName","name":"Name","position":[0,68,0],"components":[local_rect((360,46)),text("",28,(1,0.92,0.5,1))]},
   {"id":"itemDamage","name":"Damage","position":[0,30,0],"components":[local_rect((360,30)),text("",22)]},
   {"id":"itemCritDamage","name":"CritDamage","position":[0,0,0],"components":[local_rect((360,30)),text("",22)]},
   {"id":"itemCritChance","name":"CritChance","position":[0,-30,0],"components":[local_rect((360,30)),text("",22)]},
   {"id":"itemRecources","name":"Recources","position":[0,-65,0],"components":[local_rect((360,30)),text("",20,(0.6,0.8,1,1))]},
   {"id":"linePoint","name":"Line point","position":[0,-100,0]}]}
line = {"id":"slotLine","name":"Slot line","active":False,"components":[local_rect((4,1)),image((1,0.92,0.5,0.8))]}
line_ends = [{"id":"lineStart","name":"Line start","components":[local_rect((12,12)),image((1,0.92,0.5,1))]},
             {"id":"lineEnd","name":"Line end","components":[local_rect((12,12)),image((1,0.92,0.5,1))]}]
skill_screen = {"name":"Skill screen","components":[{"type":"EasySkillManagerUi","fields":{
  "_itemWindow":"#itemWindow","_name":"#itemName","_damage":"#itemDamage","_criticleDamage":"#itemCritDamage","_criticleChance":"#itemCritChance",
  "_recorcesType":"#itemRecources","_Equip":"#pickup","_SelectedSlotLine":"#slotLine","_LinePoint":"#linePoint","_LineStart":"#lineStart","_lineEnd":"#lineEnd"}}]}
pc.extend([line]+line_ends+slots+[mana,pickup,talents_button,item_window,skill_screen])

# The talent window, over the play window.
spots = [(0,110),(-200,0),(200,0),(-200,-120),(200,-120)]
talent_window = {"id":"talentWindow","name":"Talent window","active":False,"components":[rect((720,460),(0.5,0.5),(0,0)),image((0.06,0.05,0.1,0.95),True)],"children":
  [{"name":"Title","position":[-200,195,0],"components":[local_rect((240,44)),text("Talents",30,(1,0.92,0.5,1))]}]+
  [{"id":"spot%d"%k,"name":"Spot %d"%k,"position":[x,y,0],"components":[local_rect((90,90))]} for k,(x,y) in enumerate(spots)]+
  [{"name":"Close","position":[300,195,0],"components":[local_rect((90,50)),image((0.5,0.2,0.2,0.9),True),{"type":"Button","fields":{"onClick":[{"target":"#talentsUi","component":"TalentsManagerUi","operation":"CloseTallentManager"}]}}],
     "children":[{"name":"Label","components":[local_rect((90,40)),text("Close",22)]}]},
   {"id":"talentStats","name":"Stats","active":False,"components":[local_rect((300,130)),image((0.15,0.12,0.25,0.97),True)],"children":[
     {"id":"talentText","name":"Text","position":[0,25,0],"components":[local_rect((290,80)),text("",20)]},
     {"id":"talentOk","name":"OK","position":[0,-40,0],"components":[local_rect((120,44)),image((0.2,0.6,0.3,1),True),{"type":"Button"}],
       "children":[{"name":"Label","components":[local_rect((120,40)),text("OK",24)]}]}]}]}
talents_ui = {"id":"talentsUi","name":"Talents screen","components":[{"type":"TalentsManagerUi","fields":{
  "_Window":"#talentWindow","_TalentUiTemplate":"templates/talent_node.json","_StatsWindow":"#talentStats","_StatsOkButton":"#talentOk","_StatsText":"#talentText",
  "_TalentsUiParents":["#spot%d"%k for k in range(5)]}}]}
cc = canvas['children']
cc[:] = [c for c in cc if c.get('template')!='templates/inventory_ui.json']
fi = [k for k,c in enumerate(cc) if c.get('name')=='Fade'][0]
cc[fi:fi] = [talent_window, talents_ui]

header = """// The spell-master arena: the rpg's walled arena and goblins, fought with skills. The hero runs
// under the on-screen stick (bottom left), relative to the camera, and casts the skill of the slot
// button held (bottom right): a fist that strikes and earns mana, a pistol and a blast that fire
// arcing projectiles and cost it. Mana refills at 5 a second. Skill items lie on the ground and
// come from the chest; near one the skill window shows it against the selected slot, the pick-up
// button lights up, and a press swaps it into that slot, dropping the old skill near the hero.
// The talent button opens the talent tree; an unlocked talent stays unlocked in the player record.
// The HUD, pause and game-over windows are the rpg's.
"""
open(os.path.join(ROOT, 'scenes', 'arena.json'),'w').write(header+json.dumps(d,indent=1)+"\n")
